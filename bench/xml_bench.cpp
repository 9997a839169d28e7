// Reading a big word list whose text is broken into many runs (by comments, as an editor or a
// generator may leave them). The argument is the file's size in KiB; the time of a read should
// grow in step with it.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/services/xml.h"

namespace {

// Six items of five fields, the first item's English word holding nearly all of the file as
// short runs between empty comments.
std::string bigWordList(std::size_t bytes) {
    const std::string run = "Sofa<!---->";
    std::string xml = "<words>\n";
    for (int item = 0; item < 6; ++item) {
        xml += "  <item><f>icon.png</f><f/><f>";
        if (item == 0) {
            for (std::size_t i = 0; i < bytes / run.size(); ++i) xml += run;
        } else {
            xml += "Sofa";
        }
        xml += "</f><f>Sofa</f><f>Sofa</f></item>\n";
    }
    return xml + "</words>\n";
}

void BM_ReadBigWordList(benchmark::State& state) {
    const std::string xml = bigWordList(static_cast<std::size_t>(state.range(0)) * 1024);
    for (auto _ : state) {
        auto root = lv::parseXml(xml);
        if (!root || root->children.size() != 6) state.SkipWithError("the list did not read");
        benchmark::DoNotOptimize(root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ReadBigWordList)->Arg(256)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
