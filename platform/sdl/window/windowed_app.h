#pragma once

// The desktop backend's window and input (platform/sdl/window/), on SDL2's video and events.
//
// Implemented:
//  [x] Window: resizable, the 1024 x 768 canvas stretched over it (app_window.h); the size from
//      --window; full screen from --fullscreen, in a kiosk, or as the user last left it
//      (screen_memory.h); the app's icon once the first frame is shown; the installed desktop
//      entry named as the window's class and app id.
//  [x] Input: the mouse and one finger as the app's single touch, in canvas points, ended when
//      the window loses it (input_mapper.h); F11 and Alt+Enter switch full screen, Escape
//      leaves it; in a kiosk Escape and the close button ask the grown-ups' question.
//  [x] The loop (window_loop.h): sleeps until the next frame, timer, event or posted work;
//      draws nothing while hidden; an alert on the window's own panel takes the touches and
//      Return and Escape while it shows.
//  [x] System (sdl_system.h): the browser through SDL, alerts on that panel, the screen saver
//      as the idle timer. SIGTERM and SIGINT end the app through the loop (quit_signals.h).
//  [x] A start that cannot race: the app is made on a thread of its own, handed the services
//      alone, while the window is made (WindowedApp below).
//  [ ] A status bar: a desktop window has none.

#include <memory>
#include <string>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/common/held_services.h"
#include "platform/desktop/deferred_network.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sound/sdl_sound.h"
#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/quit_signals.h"
#include "platform/sdl/window/sdl_system.h"
#include "platform/sdl/window/window_loop.h"
#include "platform/services/ad_banner.h"
#include "platform/services/app_starter.h"
#include "platform/services/frame_stats.h"
#include "platform/services/mt_random.h"
#include "platform/services/options.h"
#include "platform/services/services.h"
#include "platform/services/settings.h"
#include "platform/services/writer_thread.h"

namespace lv {

class Console;

// Everything the desktop window runs on, once SDL's video is up (see runWindowed).
//
// C++ destroys members in the reverse order of their declaration, so the order below, read from
// the bottom up, is the order of teardown: the app and its scenes go first, then the loop, then
// the progress writer (which waits for the last write), the network services and the sound,
// whose worker threads are joined while the engine that they post to is still there, then the
// engine, and the renderer, the fonts and the window last. A new piece goes below everything it
// uses.
struct WindowedApp {
    WindowedApp(const Options& options, const std::string& stateDir, Console& console);
    WindowedApp(const WindowedApp&) = delete;
    WindowedApp& operator=(const WindowedApp&) = delete;

    // Makes the app, on a thread of its own, while this thread makes the window and its
    // renderer, which is most of a start; then readies the loop. False, told on the console,
    // when the window cannot be made.
    bool start(const AppStarter& starter);
    // Until the window is closed.
    void run() { loop->run(); }

    const Options& options;
    const std::string& stateDir;
    Console& console;
    // Before any thread is started, so that all of them leave these signals to it.
    QuitSignals quitSignals;
    Diagnostics diagnostics;
    // Ahead of what draws into it, so that it goes after them; opened by start().
    std::unique_ptr<AppWindow> window;
    FontLibrary fonts;
    TtfTextMetrics metrics;
    // Made before the window: the first scene's pictures decode on the decoder threads while
    // the window is made.
    FrameRenderer renderer;
    AlertPanel alerts;
    SdlSystem system;
    MtRandom random;
    Engine engine;
    // The audio libraries come up after the first frame, which needs none of them.
    SdlSound sound;
    // What the app's thread is handed during start (`services`) reaches the display through
    // these alone, which hold it until the window is made (held_services.h).
    HeldRequests held;
    HeldSystem heldSystem;
    HeldSound heldSound;
    const Settings settings;
    // The network libraries load when sharing first needs them, not before the first frame.
    DeferredNetwork network;
    std::unique_ptr<AdBanner> ads;
    Services services;
    // Progress is written off the event thread, so that a slow disk never holds a frame.
    WriterThread progressWrites;
    // Made by start().
    std::unique_ptr<WindowLoop> loop;
    std::unique_ptr<FrameStats> stats;
    std::shared_ptr<void> app;
};

}  // namespace lv
