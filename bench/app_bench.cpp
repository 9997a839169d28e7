// Start-up and scene changes of the real app on the headless backend: the work a frame must
// absorb when the child taps a room or goes back to the menu (one frame at 30 fps is 33 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "platform/headless/headless_app.h"

namespace {

lv::Options options(const std::string& dataDir) {
    lv::Options o;
    o.platform = "Linux";
    o.dataDir = dataDir;
    o.tempDir = dataDir;
    o.assets = LUMAVOC_SOURCE_DIR "/assets";
    return o;
}

std::shared_ptr<void> startApp(lv::Services& services) {
    auto app = std::make_shared<lv::App>(services);
    app->start();
    return app;
}

std::string freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// From nothing to the menu on screen, with an existing progress database.
void BM_StartUp(benchmark::State& state) {
    const std::string dir = freshDir("lumavoc-bench-start");
    for (auto _ : state) {
        std::ostringstream out;
        lv::HeadlessApp app(options(dir), out);
        app.start(startApp);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

// Menu to a room and back, each by the standard scene change.
void BM_SceneChange(benchmark::State& state, const char* room) {
    const std::string dir = freshDir("lumavoc-bench-change");
    std::ostringstream out;
    lv::HeadlessApp app(options(dir), out);
    app.start(startApp);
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
