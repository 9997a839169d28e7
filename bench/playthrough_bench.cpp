// The script driver in process: a child's whole session (bench/headless/playthrough.txt) from a
// fresh data directory, with the real text measurer. The counter `virtual_per_wall` says how
// many milliseconds of play one millisecond of wall time covers; bench/headless/measure gives
// the same for the whole process, start-up included.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_starter.h"
#include "bench/bench_app.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::vector<std::string> playthroughLines() {
    std::ifstream in(LUMAVOC_SOURCE_DIR "/bench/headless/playthrough.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void BM_Playthrough(benchmark::State& state) {
    const auto lines = playthroughLines();
    const auto options = lv::bench::appOptions(lv::bench::freshDir("lumavoc-bench-play"));
    // One backend for all rounds, as one process has one: the fonts are found once.
    const lv::ScriptBackend backend = lv::makeScriptBackend(options);
    double virtualMs = 0;
    double wallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const std::string dir = lv::bench::freshDir("lumavoc-bench-play");
        state.ResumeTiming();
        const auto begin = std::chrono::steady_clock::now();
        std::ostringstream out;
        lv::HeadlessApp app(lv::bench::appOptions(dir), out, backend);
        app.start(lv::makeAppStarter());
        for (const auto& line : lines) {
            if (!app.run(line)) break;
        }
        virtualMs += app.engine().timeline().now();
        wallMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin)
                .count();
        benchmark::DoNotOptimize(out.str().size());
        if (app.hadError()) state.SkipWithError("the playthrough hit an error");
    }
    state.counters["virtual_per_wall"] = wallMs > 0 ? virtualMs / wallMs : 0;
}
BENCHMARK(BM_Playthrough)->Unit(benchmark::kMillisecond);

}  // namespace
