// Touches held back by the window loop while what a tap may open is still on its way.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/window_loop.h"
#include "tests/sdl/driver_noise.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

// Feeds made-up left clicks into SDL's event queue and checks when the window loop passes them on
// as touches. A node on the engine's overlay claims each touch and notes its phase, so the list of
// phases shows what got through a step. The loop asks a callback whether to hold, and the test
// turns the answer from yes to no between steps.
void pushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

TEST(TouchHold, TouchesWaitInOrderWhileHeldAndArriveWhenLetGo) {
    [[maybe_unused]] const test::IgnoredAllocations driverNoise;
    SdlLibraries video(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    ASSERT_TRUE(video.ok()) << video.error();
    std::string error;
    auto window = AppWindow::open("hold", {}, Screen::Windowed, error);
    ASSERT_TRUE(window) << error;
    Diagnostics diagnostics;
    FontLibrary fonts(diagnostics);
    FrameRenderer renderer(window->renderer(), fonts, diagnostics);
    Engine engine;
    TtfTextMetrics metrics(fonts);
    AlertPanel alerts(metrics);
    test::ConsoleLines console;
    std::vector<TouchPhase> seen;
    auto pad = std::make_shared<RectNode>();
    pad->pos = {512, 384};
    pad->size = {1024, 768};
    pad->onTouch = [&](const TouchEvent& t) {
        seen.push_back(t.phase);
        return TouchResult::Claim;
    };
    engine.overlay().add(pad);

    WindowLoop loop(engine, *window, renderer, alerts, console, nullptr);
    bool hold = true;
    loop.setHoldTouches([&] { return hold; });
    // Making the window may queue events of its own. They are pumped in first, as the flush drops
    // only what is already queued, so the steps below start with the pushed clicks.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    pushMouse(SDL_MOUSEBUTTONUP, 100, 100);
    ASSERT_TRUE(loop.step());
    EXPECT_TRUE(seen.empty());

    // The callback reads this variable by reference, so the next step sees the change. No new
    // event is pushed: both phases come from the touches held.
    hold = false;
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));

    // Nothing held: a touch goes straight on.
    pushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    ASSERT_TRUE(loop.step());
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
}  // namespace lv
