#include <SDL.h>

#include <cstdlib>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/common/screen_memory.h"
#include "platform/desktop/deferred_network.h"
#include "platform/desktop/desktop_console.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sound/sdl_sound.h"
#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/quit_signals.h"
#include "platform/sdl/window/sdl_system.h"
#include "platform/sdl/window/window_loop.h"
#include "platform/services/frame_stats.h"
#include "platform/services/install_paths.h"
#include "platform/services/log_file.h"
#include "platform/services/mt_random.h"
#include "platform/services/overlay_ad_banner.h"
#include "platform/services/services.h"
#include "platform/services/temp_folder.h"
#include "platform/services/writer_thread.h"

namespace lv {

namespace {

// The command line has checked the size already.
WindowSize windowSize(const Options& options) {
    if (!options.windowSize) return {};
    return parseWindowSize(*options.windowSize).value_or(WindowSize{});
}

// Pictures come and go by the megabyte (decoded pixels, textures of the software renderer).
// Blocks that large are mapped on their own and given back when freed; otherwise the heap keeps
// what a scene left behind and the process only ever grows. Only from the first frame on: while
// the window is being made, the decoder threads mapping each of the menu's pictures on its own
// slowed that making on the event thread (by some 15 ms in a start of 250 ms).
void giveLargeBlocksBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

// The app's own picture for the task bar and the window switcher.
constexpr const char* kWindowIcon = "appIcon.png";
// The name of the desktop entry that packaging/ installs.
constexpr const char* kDesktopId = "com.quorvix.Lumavoc";

bool touchLogWanted() {
    const char* value = std::getenv(kTouchLogVariable);
    return value && *value && std::string(value) != "0";
}

}  // namespace

int runWindowed(const Options& options, const AppStarter& start) {
    // SDL keeps the screen awake by default; it is the app that asks for this at start-up, so
    // the idle timer is its own to switch.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A tap is a tap, also the one that brings the window to the front: on X11 SDL would
    // otherwise drop a click that comes within a few milliseconds of the window's focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The window's class (X11) and app id (Wayland) name the installed desktop entry, so that
    // the desktop matches the window to its entry and icon. Set in the environment because that
    // is where SDL reads them; a value the user set wins.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", kDesktopId, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopId, 0);
    // In a kiosk the window's close button asks the app, which lets it go only past the
    // grown-ups' question; a quit from the system (a signal, the session ending) still ends it.
    if (options.kiosk) SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    const std::string stateDir = defaultLogDir();
    LogFile log(stateDir);
    DesktopConsole console(log.ok() ? &log : nullptr);
    if (!log.ok()) console.print("the log cannot be kept in " + defaultLogDir());
    SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) {
        console.print(video.error());
        return 1;
    }
    // Before any thread is started, so that all of them leave these signals to it.
    QuitSignals quitSignals;
    Diagnostics diagnostics(&console);
    // Declared ahead of what draws into it, so that it goes after them; opened below, once the
    // first scene is built.
    std::unique_ptr<AppWindow> window;
    FontLibrary fonts(diagnostics);
    TtfTextMetrics metrics(fonts);
    // Made before the window: making the window and its renderer is most of a start, and the
    // first scene's pictures decode on the decoder threads meanwhile.
    FrameRenderer renderer(fonts, diagnostics);
    renderer.setAssetsRoot(options.assets);

    AlertPanel alerts(metrics);
    SystemSetup setup = desktopSystemSetup(options);
    setup.tempDir = usableTempFolder(
        setup.tempDir, options.tempDir ? TempFolderChoice::Given : TempFolderChoice::Default,
        console);
    SdlSystem system(std::move(setup), diagnostics, alerts);
    MtRandom random;
    // Teardown runs in the reverse order of these lines, but for the app and its scenes, which
    // go first, as soon as the loop ends. Then the loop, then the network services and the
    // sound, whose worker threads are joined while the engine that they post to is still there
    // (the loop's wake is gone with the loop), then the engine.
    Engine engine;
    // The audio libraries come up after the first frame, which needs none of them.
    SdlSound sound(options.assets, diagnostics, SdlSound::Start::Deferred);
    sound.leaveOpenAtExit();
    const Settings settings =
        options.settings ? Settings::load(*options.settings, &console) : Settings{};
    // The network libraries load when sharing first needs them, not before the first frame.
    DeferredNetwork network({engine, system, settings, console},
                            netModuleCandidates(executableDir()));
    auto ads = makeOverlayAdBanner(engine);
    Services services{engine, sound,  system,  console,  network.facebook(), network.downloader(),
                      *ads,   random, metrics, settings, options.assets};
    services.mutedForRun = options.mute;
    // Progress is written off the event thread, so that a slow disk never holds a frame; the
    // writer goes before the engine it posts to, and waits for the last write as it goes.
    WriterThread progressWrites(
        [&engine](std::function<void()> done) { engine.post(std::move(done)); });
    services.progressWrites = &progressWrites;
    if (!ensureDirectory(system.documentsDir())) {
        console.print(system.documentsDir() + ": cannot be created");
    }

    // Pictures are decoded ahead: those the app names, and all of a new scene's while the
    // fade still shows the scene before it.
    engine.onPrefetch = [&renderer](const std::string& path) { renderer.prefetch(path); };
    engine.scenes().onSceneCreated = [&engine, &renderer](const std::string&) {
        if (Scene* scene = engine.scenes().current()) renderer.prefetchPicturesOf(scene->view());
    };
    // The app is made on a thread of its own while this one makes the window and its renderer,
    // which is most of a start: neither needs the other, and the menu's pictures start
    // decoding as soon as the menu names them. Only what the app asks of the display waits for
    // the window (the idle timer); the loop below is the first to touch the app after.
    std::shared_ptr<void> app;
    std::string error;
    // Full screen when asked, else as the user last left it.
    const Screen screen = options.kiosk || options.fullscreen
                              ? Screen::Full
                              : rememberedScreen(stateDir).value_or(Screen::Windowed);
    system.holdIdleTimer();
    // Starting a thread reads SDL's hints, which making the window sets, and SDL does not guard
    // them: the decoder threads are started before the two go side by side.
    renderer.startDecoder();
    {
        std::thread maker([&app, &start, &services, &engine] {
            app = start(services);
            engine.advanceTo(engine.timeline().now());
        });
        window = AppWindow::open("Lumavoc", windowSize(options), screen, error);
        maker.join();
    }
    system.releaseIdleTimer();
    if (!window) {
        console.print(error);
        return 1;
    }
    renderer.setTarget(window->renderer());
    // Said in the log, as each switch is: a start in full screen that nobody asked for on the
    // command line comes from the kept state.
    if (window->screen() == Screen::Full) console.print("full screen from the start");
    WindowLoop loop(engine, *window, renderer, alerts, console,
                    touchLogWanted() ? &console : nullptr);
    loop.setKiosk(options.kiosk);
    if (options.kiosk) {
        console.print("kiosk: full screen; Escape and closing ask the grown-ups' question");
    } else {
        loop.onScreenSwitched = [&stateDir, &console](Screen switched) {
            if (!rememberScreen(stateDir, switched)) {
                console.print("full screen cannot be remembered in " + stateDir);
            }
        };
    }
    std::unique_ptr<FrameStats> stats;
    if (options.statsFile) {
        stats = FrameStats::open(*options.statsFile, error);
        if (!stats) console.print(error);
    }
    if (stats) {
        stats->setTextureBytes([&renderer] { return renderer.textureBytes(); });
        loop.setStats(stats.get());
    }
    loop.setOnFirstFrame([&window, &options, &diagnostics, &sound, &engine,
                          quit = options.quitAfterFirstFrame] {
        giveLargeBlocksBack();
        if (!quit) {
            // The task bar's picture can wait for the first frame too.
            std::string why;
            if (!window->setIcon(options.assets + "/" + kWindowIcon, why)) {
                diagnostics.say(std::string(kWindowIcon) + ": cannot be the window's icon: " + why);
            }
            // The mixer loads beside the frames that follow; the device comes up between them.
            return sound.start([&engine](auto work) { engine.post(std::move(work)); });
        }
        // Through the loop's own way out, so that everything ends as when the window closes.
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    });
    // Out of sight, the music and any sound wait where they were.
    loop.onShown = [&sound](bool shown) { sound.setPaused(!shown); };
    loop.run();
    app.reset();
    engine.scenes().onSceneCreated = nullptr;
    engine.onPrefetch = nullptr;
    // Results that workers post from now on are never run: nothing is left for them to reach.
    return 0;
}

}  // namespace lv
