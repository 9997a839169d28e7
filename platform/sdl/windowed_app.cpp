#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "platform/engine/engine.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "platform/sdl/app_window.h"
#include "platform/sdl/diagnostics.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/frame_renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_system.h"
#include "platform/sdl/stdout_console.h"
#include "platform/sdl/window_loop.h"
#include "platform/services/mt_random.h"
#include "platform/services/overlay_ad_banner.h"
#include "platform/services/services.h"

namespace lv {

namespace {

WindowSize windowSize(const Options& options, Console& console) {
    if (!options.windowSize) return {};
    if (auto size = parseWindowSize(*options.windowSize)) return *size;
    console.print("--window " + *options.windowSize + ": not a size like 1280x720; using 1024x768");
    return {};
}

bool touchLogWanted() {
    const char* value = std::getenv(kTouchLogVariable);
    return value && *value && std::string(value) != "0";
}

}  // namespace

int runWindowed(const Options& options, const AppStarter& start) {
    // SDL keeps the screen awake by default; it is the app that asks for this at start-up, so
    // the idle timer is its own to switch.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) {
        std::cerr << "lumavoc: " << video.error() << "\n";
        return 1;
    }
    StdoutConsole console;
    Diagnostics diagnostics(&console);
    std::string error;
    auto window = AppWindow::open("Lumavoc", windowSize(options, console), error);
    if (!window) {
        std::cerr << "lumavoc: " << error << "\n";
        return 1;
    }
    FontLibrary fonts(diagnostics);
    TtfTextMetrics metrics(fonts);
    FrameRenderer renderer(window->renderer(), fonts, diagnostics);
    renderer.setAssetsRoot(options.assets);

    SdlSound sound(options.assets, diagnostics);
    SdlSystem system(desktopSystemSetup(options), diagnostics);
    MtRandom random;
    // Teardown runs in the reverse order of these lines: the app and its scenes, then the
    // network services, whose worker threads are joined while the loop that they wake and the
    // engine that they post to are still there, then the loop, then the engine.
    Engine engine;
    WindowLoop loop(engine, *window, renderer, touchLogWanted() ? &console : nullptr);
    const Settings settings =
        options.settings ? Settings::load(*options.settings, &console) : Settings{};
    auto facebook = makeFacebookClient(engine, system, settings, console);
    auto downloader = makeDownloader(engine, system, console);
    auto ads = makeOverlayAdBanner(engine);
    Services services{engine, sound,  system,  console,  *facebook,     *downloader,
                      *ads,   random, metrics, settings, options.assets};
    for (const auto& dir : {system.documentsDir(), system.tempDir()}) {
        if (!ensureDirectory(dir)) console.print(dir + ": cannot be created");
    }

    // Pictures are decoded ahead: those the app names, and all of a new scene's while the
    // fade still shows the scene before it.
    engine.onPrefetch = [&renderer](const std::string& path) { renderer.prefetch(path); };
    engine.scenes().onSceneCreated = [&engine, &renderer](const std::string&) {
        if (Scene* scene = engine.scenes().current()) renderer.prefetchPicturesOf(scene->view());
    };
    {
        auto app = start(services);
        engine.advanceTo(engine.timeline().now());
        loop.run();
    }
    engine.scenes().onSceneCreated = nullptr;
    engine.onPrefetch = nullptr;
    // Results that workers post from now on are never run: nothing is left for them to reach.
    return 0;
}

}  // namespace lv
