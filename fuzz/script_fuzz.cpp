// The script driver's input, fed line by line to the real headless app in process. A run is
// held to a bounded number of commands and a bounded stretch of the virtual clock, so that
// every input stays fast; what is cut is cut before the driver sees it, never by changing a
// line. Two comment lines at the top, which the driver itself skips, set up the run:
//   # platform: iPhone OS
//   # finished: 5            (rooms finished in the store, in the menu's order)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/fuzz_app.h"
#include "fuzz/scratch.h"

namespace {

constexpr int kMaxCommands = 120;
// A wait that long is taken as written; a longer one that still reads as a sensible number is
// left out, as is everything once the clock has passed kMaxClockMs. Waits beyond any range a
// script could mean, and those that are no finite number at all, go to the driver unchanged:
// refusing those is the driver's own job.
constexpr double kMaxWaitMs = 60'000;
constexpr double kSensibleWaitMs = 1e12;
constexpr double kMaxClockMs = 30 * 60'000;

struct Setup {
    lv::fuzz::Scratch scratch{"script"};
};

std::string_view afterPrefix(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix ? line.substr(prefix.size())
                                                   : std::string_view();
}

lv::fuzz::FuzzAppConfig configFor(const std::string& script, const Setup& setup) {
    lv::fuzz::FuzzAppConfig config{.assets = LUMAVOC_FUZZ_ASSETS,
                                   .dataDir = setup.scratch.file("data"),
                                   .tempDir = setup.scratch.file("temp"),
                                   .platform = "Linux"};
    std::istringstream in(script);
    for (std::string line; std::getline(in, line) && line.rfind('#', 0) == 0;) {
        if (auto p = afterPrefix(line, "# platform: "); !p.empty()) config.platform = p;
        if (auto f = afterPrefix(line, "# finished: "); !f.empty()) {
            config.finishedRooms = std::atoi(std::string(f).c_str());
        }
    }
    return config;
}

// Too long a wait for a fuzzing run that the driver would still carry out.
bool tooLongAWait(const std::string& line) {
    std::istringstream in(line);
    std::string command, argument, more;
    in >> command >> argument;
    if (command != "wait" || argument.empty() || (in >> more)) return false;
    char* end = nullptr;
    const double ms = std::strtod(argument.c_str(), &end);
    if (end != argument.c_str() + argument.size()) return false;
    return ms > kMaxWaitMs && ms <= kSensibleWaitMs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::string script(reinterpret_cast<const char*>(data), size);
    lv::fuzz::FuzzApp app(configFor(script, setup));
    std::istringstream in(script);
    int commands = 0;
    for (std::string line; std::getline(in, line) && commands < kMaxCommands;) {
        if (app.now() > kMaxClockMs) break;
        if (tooLongAWait(line)) continue;
        ++commands;
        if (!app.run(line)) break;
    }
    return 0;
}
