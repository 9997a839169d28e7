// The worst frame of entering a room cold and tapping each of its objects once, drawn by the
// desktop renderer into a software surface at the window's pace (a frame every 33 ms, the
// clock moving with it), with and without pictures decoded ahead on the decoder threads.
// Modes: 0 cold, every picture decoded when first drawn; 1 cold with prefetch; 2 warm, every
// picture already a texture (what the frames cost without any decode). Counters in ms: the
// longest draw during the entrance (fade and slide-in) and after the taps, and the longest
// pass of the loop (a draw and the uploads of prefetched pictures after it).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/app_starter.h"
#include "bench/bench_app.h"
#include "platform/common/diagnostics.h"
#include "platform/common/frame_pacing.h"
#include "platform/headless/headless_app.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

lv::Node* findById(lv::Engine& engine, const std::string& id) {
    for (lv::Node* node : engine.drawList()) {
        if (node->id == id) return node;
    }
    return nullptr;
}

struct Worst {
    double entrance = 0;
    double taps = 0;
    double pass = 0;
    void add(const Worst& w) {
        entrance = std::max(entrance, w.entrance);
        taps = std::max(taps, w.taps);
        pass = std::max(pass, w.pass);
    }
};

// One entrance: the standard fade into the room, then a tap on each object a few frames apart.
Worst enter(lv::HeadlessApp& app, lv::FrameRenderer& renderer, SDL_Renderer* target, bool prefetch,
            const std::string& room) {
    lv::Engine& engine = app.engine();
    renderer.drawFrame(engine);  // the menu as it stood before the tap

    auto ownHook = engine.scenes().onSceneCreated;
    if (prefetch) {
        engine.onPrefetch = [&](const std::string& path) { renderer.prefetch(path); };
        engine.scenes().onSceneCreated = [&](const std::string& name) {
            if (ownHook) ownHook(name);
            renderer.prefetchPicturesOf(engine.scenes().current()->view());
        };
    }
    engine.scenes().removeAll();
    engine.scenes().goTo(room, lv::Transition::fade(500));

    Worst worst;
    const double start = engine.timeline().now();
    const auto wallStart = Clock::now();
    constexpr double kTapsFromMs = 2600;
    constexpr int kFramesBetweenTaps = 6;
    constexpr int kFrames =
        static_cast<int>(kTapsFromMs / lv::kFrameMs) + 6 * kFramesBetweenTaps + 3;
    for (int frame = 1; frame <= kFrames; ++frame) {
        // Asleep until the frame is due, as the window loop would be; the decoders run meanwhile.
        std::this_thread::sleep_until(
            wallStart + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double, std::milli>(frame * lv::kFrameMs)));
        const auto passStart = Clock::now();
        const double t = start + frame * lv::kFrameMs;
        engine.advanceTo(t);
        const int tapIndex = static_cast<int>((t - start - kTapsFromMs) / lv::kFrameMs);
        if (tapIndex >= 0 && tapIndex % kFramesBetweenTaps == 0 &&
            tapIndex / kFramesBetweenTaps < 6) {
            const int position = tapIndex / kFramesBetweenTaps + 1;
            if (lv::Node* button = findById(engine, "objectButton" + std::to_string(position))) {
                engine.touch(lv::TouchPhase::Began, button->pos);
                engine.touch(lv::TouchPhase::Ended, button->pos);
            }
        }
        renderer.drawFrame(engine);
        SDL_RenderPresent(target);
        (t - start < kTapsFromMs ? worst.entrance : worst.taps) =
            std::max(t - start < kTapsFromMs ? worst.entrance : worst.taps, msSince(passStart));
        if (prefetch) renderer.uploadPrefetched(8);
        worst.pass = std::max(worst.pass, msSince(passStart));
    }
    engine.scenes().onSceneCreated = ownHook;
    engine.onPrefetch = nullptr;
    engine.scenes().removeAll();
    engine.scenes().goTo("menu");
    engine.scenes().removeAll();
    return worst;
}

void BM_ColdRoomEntrance(benchmark::State& state, const char* room) {
    const double pixelScale = static_cast<double>(state.range(0));
    const int mode = static_cast<int>(state.range(1));
    const bool prefetch = mode == 1;
    const auto dir = std::filesystem::temp_directory_path() / "lumavoc-bench-entrance";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    lv::SdlLibraries libraries(0);
    // A small target: the software fill of a full page costs more than the window's GPU
    // renderer does, and would hide what the pictures cost. The "@2x" choice follows the
    // pixel scale given to the renderer, not the target.
    constexpr double kTargetScale = 0.125;
    const int w = static_cast<int>(1024 * kTargetScale);
    const int h = static_cast<int>(768 * kTargetScale);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* target = SDL_CreateSoftwareRenderer(surface);
    std::ostringstream out;
    lv::HeadlessApp app(lv::bench::appOptions(dir.string()), out);
    app.start(lv::makeAppStarter());
    // The font is open from start-up in the app; only the pictures start cold.
    lv::Diagnostics diagnostics;
    lv::FontLibrary fonts(diagnostics);
    SDL_RenderSetScale(target, float(kTargetScale), float(kTargetScale));
    auto makeRenderer = [&] {
        auto r = std::make_unique<lv::FrameRenderer>(target, fonts, diagnostics);
        r->setAssetsRoot(LUMAVOC_SOURCE_DIR "/assets");
        r->setPixelScale(pixelScale, pixelScale);
        return r;
    };
    auto warm = makeRenderer();
    if (mode == 2) enter(app, *warm, target, false, room);
    Worst worst;
    for (auto _ : state) {
        auto cold = makeRenderer();
        worst.add(enter(app, mode == 2 ? *warm : *cold, target, prefetch, room));
        out.str("");
    }
    state.counters["entrance"] = worst.entrance;
    state.counters["taps"] = worst.taps;
    state.counters["pass"] = worst.pass;
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(dir);
}

void entranceArgs(benchmark::internal::Benchmark* b) {
    b->ArgNames({"scale", "mode"});
    for (int scale : {1, 2}) {
        for (int mode : {0, 1, 2}) b->Args({scale, mode});
    }
    b->Iterations(2)->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_ColdRoomEntrance, LivingHall, "Living Hall")->Apply(entranceArgs);
BENCHMARK_CAPTURE(BM_ColdRoomEntrance, Garden, "Garden")->Apply(entranceArgs);

}  // namespace
