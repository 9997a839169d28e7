#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/sdl/input_mapper.h"

union SDL_Event;

namespace lv {

class AppWindow;
class Console;
class Engine;
class FrameRenderer;

// The event thread of the window: input, work posted from other threads, the clock and the
// frames. It sleeps in SDL until the next frame, the next timer or the next event, so an app
// at rest takes no processor time.
class WindowLoop {
  public:
    // `touchLog`: where each touch is told in canvas points, for tests; null for none.
    WindowLoop(Engine& engine, AppWindow& window, FrameRenderer& renderer, Console* touchLog);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window is closed or the process is asked to quit.
    void run();
    // One pass without sleeping: the events waiting, posted work, the clock, a frame when one
    // is due, a few prefetched pictures. False at quit. The browser, which owns the sleeping,
    // calls this once per display frame.
    bool step();
    // Called once, after the first frame has been presented.
    void setOnFirstFrame(std::function<void()> fn) { onFirstFrame_ = std::move(fn); }
    // While this says so, touches wait, in order, instead of reaching the app (the browser
    // holds them while the assets a tap may open are still on their way); never longer than
    // kMaxTouchHoldMs, so that a slow network never leaves the app deaf.
    void setHoldTouches(std::function<bool()> fn) { holdTouches_ = std::move(fn); }

  private:
    double now() const;
    bool moving();
    // False at quit.
    bool handle(const SDL_Event& event);
    void touch(const TouchEvent& touch);
    void deliver(const TouchEvent& touch);
    bool holding() const;
    void draw();

    Engine& engine_;
    AppWindow& window_;
    FrameRenderer& renderer_;
    Console* touchLog_;
    InputMapper input_;
    std::uint32_t wakeEvent_;
    std::uint64_t startTicks_;
    Point lastTouch_;
    bool dirty_ = true;
    double lastFrame_;
    bool uploadsWaiting_ = false;
    std::function<void()> onFirstFrame_;
    std::function<bool()> holdTouches_;
    std::deque<TouchEvent> heldTouches_;
    double holdingSince_ = 0;
};

}  // namespace lv
