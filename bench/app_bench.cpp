// Start-up and scene changes of the real app on the headless backend: the work a frame must
// absorb when the child taps a room or goes back to the menu (one frame at 30 fps is 33 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/app_starter.h"
#include "bench/bench_app.h"
#include "platform/headless/headless_app.h"

namespace {

// From nothing to the menu on screen, with an existing progress database.
void BM_StartUp(benchmark::State& state) {
    const std::string dir = lv::bench::freshDir("lumavoc-bench-start");
    for (auto _ : state) {
        std::ostringstream out;
        lv::HeadlessApp app(lv::bench::appOptions(dir), out);
        app.start(lv::makeAppStarter());
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// Menu to a room and back, each by the standard scene change.
void BM_SceneChange(benchmark::State& state, const char* room) {
    const std::string dir = lv::bench::freshDir("lumavoc-bench-change");
    std::ostringstream out;
    lv::HeadlessApp app(lv::bench::appOptions(dir), out);
    app.start(lv::makeAppStarter());
    for (auto _ : state) {
        app.engine().scenes().removeAll();
        app.engine().scenes().goTo(room, lv::Transition::fade(500));
        app.run("wait 600");
        app.engine().scenes().removeAll();
        app.engine().scenes().goTo("menu", lv::Transition::fade(500));
        app.run("wait 600");
        out.str("");
    }
}
BENCHMARK_CAPTURE(BM_SceneChange, LivingHall, "Living Hall")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChange, Garden, "Garden")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SceneChange, Quiz, "quizNew")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
