#include "platform/sdl/window/windowed_app.h"

#include <SDL.h>

#include <cstdlib>
#include <thread>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/common/screen_memory.h"
#include "platform/desktop/desktop_console.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/install_paths.h"
#include "platform/services/log_file.h"
#include "platform/services/overlay_ad_banner.h"
#include "platform/services/temp_folder.h"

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

// What SDL is asked before its video comes up.
void setWindowHints(const Options& options) {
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
}

SystemSetup windowSystemSetup(const Options& options, Console& console) {
    SystemSetup setup = desktopSystemSetup(options);
    setup.tempDir = usableTempFolder(
        setup.tempDir, options.tempDir ? TempFolderChoice::Given : TempFolderChoice::Default,
        console);
    return setup;
}

}  // namespace

WindowedApp::WindowedApp(const Options& options, const std::string& stateDir, Console& console)
    : options(options),
      stateDir(stateDir),
      console(console),
      diagnostics(&console),
      fonts(diagnostics),
      metrics(fonts),
      renderer(fonts, diagnostics),
      alerts(metrics),
      system(windowSystemSetup(options, console), diagnostics, alerts),
      sound(options.assets, diagnostics, SdlSound::Start::Deferred),
      heldSystem(system, held),
      heldSound(sound, held),
      settings(options.settings ? Settings::load(*options.settings, &console) : Settings{}),
      network({engine, heldSystem, settings, console}, netModuleCandidates(executableDir())),
      ads(makeOverlayAdBanner(engine)),
      services{engine, heldSound, heldSystem, console,  network.facebook(), network.downloader(),
               *ads,   random,    metrics,    settings, options.assets},
      progressWrites([this](std::function<void()> done) { engine.post(std::move(done)); }) {
    renderer.setAssetsRoot(options.assets);
    sound.leaveOpenAtExit();
    services.mutedForRun = options.mute;
    services.progressWrites = &progressWrites;
    if (!ensureDirectory(system.documentsDir())) {
        console.print(system.documentsDir() + ": cannot be created");
    }
    // Pictures are decoded ahead: those the app names, and all of a new scene's while the
    // fade still shows the scene before it. The renderer outlives the engine that calls it.
    engine.onPrefetch = [this](const std::string& path) { renderer.prefetch(path); };
    engine.scenes().onSceneCreated = [this](const std::string&) {
        if (Scene* scene = engine.scenes().current()) renderer.prefetchPicturesOf(scene->view());
    };
}

bool WindowedApp::start(const AppStarter& starter) {
    // Full screen when asked, else as the user last left it.
    const Screen screen = options.kiosk || options.fullscreen
                              ? Screen::Full
                              : rememberedScreen(stateDir).value_or(Screen::Windowed);
    // Starting a thread reads SDL's hints, which making the window sets, and SDL does not guard
    // them: the decoder threads are started before the two go side by side.
    renderer.startDecoder();
    // The app's thread is handed the services alone, which reach the display only through the
    // held system and sound: it cannot touch SDL's window or events. It measures text with the
    // fonts (SDL_ttf, no display), which nothing else uses before the join, and names pictures
    // to the decoders' queue, so that the menu's pictures start decoding as soon as it names
    // them.
    std::string error;
    std::shared_ptr<void> made;
    {
        std::thread maker([&made, &starter, &services = services] {
            made = starter(services);
            services.engine.advanceTo(services.engine.timeline().now());
        });
        window = AppWindow::open("Lumavoc", windowSize(options), screen, error);
        maker.join();
    }
    app = std::move(made);
    // What the app asked of the display while the window was being made (the idle timer).
    held.release();
    if (!window) {
        console.print(error);
        return false;
    }
    renderer.setTarget(window->renderer());
    // Said in the log, as each switch is: a start in full screen that nobody asked for on the
    // command line comes from the kept state.
    if (window->screen() == Screen::Full) console.print("full screen from the start");
    loop = std::make_unique<WindowLoop>(engine, *window, renderer, alerts, console,
                                        touchLogWanted() ? &console : nullptr);
    loop->setKiosk(options.kiosk);
    if (options.kiosk) {
        console.print("kiosk: full screen; Escape and closing ask the grown-ups' question");
    } else {
        loop->onScreenSwitched = [this](Screen switched) {
            if (!rememberScreen(stateDir, switched)) {
                console.print("full screen cannot be remembered in " + stateDir);
            }
        };
    }
    if (options.statsFile) {
        stats = FrameStats::open(*options.statsFile, error);
        if (!stats) console.print(error);
    }
    if (stats) {
        stats->setTextureBytes([this] { return renderer.textureBytes(); });
        loop->setStats(stats.get());
    }
    loop->setOnFirstFrame([this, quit = options.quitAfterFirstFrame] {
        giveLargeBlocksBack();
        if (!quit) {
            // The task bar's picture can wait for the first frame too.
            std::string why;
            if (!window->setIcon(options.assets + "/" + kWindowIcon, why)) {
                diagnostics.say(std::string(kWindowIcon) + ": cannot be the window's icon: " + why);
            }
            // The mixer loads beside the frames that follow; the device comes up between them.
            return sound.start([this](auto work) { engine.post(std::move(work)); });
        }
        // Through the loop's own way out, so that everything ends as when the window closes.
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    });
    // Out of sight, the music and any sound wait where they were.
    loop->onShown = [this](bool shown) { sound.setPaused(!shown); };
    return true;
}

int runWindowed(const Options& options, const AppStarter& start) {
    setWindowHints(options);
    const std::string stateDir = defaultLogDir();
    LogFile log(stateDir);
    DesktopConsole console(log.ok() ? &log : nullptr);
    if (!log.ok()) console.print("the log cannot be kept in " + defaultLogDir());
    SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video.ok()) {
        console.print(video.error());
        return 1;
    }
    // Its members' order is the order of teardown; the app goes first, SDL's video after all.
    WindowedApp windowed(options, stateDir, console);
    if (!windowed.start(start)) return 1;
    windowed.run();
    // Results that workers post from now on are never run: nothing is left for them to reach.
    return 0;
}

}  // namespace lv
