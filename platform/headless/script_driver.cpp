/*
 * Feeds script lines to a HeadlessApp one at a time until the script ends or a command asks to
 * stop, and turns the app's error flag into the exit code. When a stats file is open, each command
 * is also timed and written as a frame.
 */
#include "platform/headless/script_driver.h"

#include <chrono>
#include <iostream>

#include "platform/headless/headless_app.h"
#include "platform/services/frame_stats.h"

namespace lv {

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// True when the first word is "shot", after any blanks. In "  shot a" the word starts at 2 and the
// character at 6 is a space, so it matches; "shots" does not.
bool isShot(const std::string& line) {
    const auto first = line.find_first_not_of(" \t");
    return first != std::string::npos && line.compare(first, 4, "shot") == 0 &&
           (line.size() == first + 4 || line[first + 4] == ' ');
}

}  // namespace

int runScript(const Options& options, std::istream& script, std::ostream& out,
              const AppStarter& start, const ScriptBackend& backend) {
    // Without a window a frame is one script command, timed on the wall clock; a `shot` is all
    // render. The script's output is the same with or without the file.
    std::unique_ptr<FrameStats> stats;
    if (options.statsFile) {
        std::string error;
        stats = FrameStats::open(*options.statsFile, error);
        // A stats file that cannot be opened is reported on stderr, away from the script's output,
        // and the run goes on without it.
        if (!stats) std::cerr << "lumavoc: " << error << "\n";
    }
    HeadlessApp app(options, out, backend);
    app.start(start);
    std::optional<Clock::time_point> lastEnd;
    for (std::string line; std::getline(script, line);) {
        const auto began = Clock::now();
        const bool going = app.run(line);
        if (stats) {
            const auto ended = Clock::now();
            const double ms = msBetween(began, ended);
            // Measured from the end of one command to the end of the next, so it includes the time
            // spent waiting for the line; the first command has no predecessor and gets 0.
            const double interval = lastEnd ? msBetween(*lastEnd, ended) : 0;
            const double at = monotonicMs();
            stats->frame(isShot(line) ? FrameSample{0, ms, interval, at}
                                      : FrameSample{ms, 0, interval, at});
            lastEnd = ended;
        }
        // Checked after the timing, so the command that ends the run is counted as a frame too.
        if (!going) break;
    }
    return app.hadError() ? 2 : 0;
}

}  // namespace lv
