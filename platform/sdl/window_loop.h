#pragma once

#include <cstdint>

#include "platform/sdl/input_mapper.h"

union SDL_Event;

namespace lv {

class AlertPanel;
class AppWindow;
class Console;
class Engine;
class FrameRenderer;

// The event thread of the window: input, work posted from other threads, the clock and the
// frames. It sleeps in SDL until the next frame, the next timer or the next event, so an app
// at rest takes no processor time. While an alert is shown, touches and the keys Return and
// Escape go to the alert and none to the app.
class WindowLoop {
  public:
    // `touchLog`: where each touch handed to the app is told in canvas points, for tests; null
    // for none.
    WindowLoop(Engine& engine, AppWindow& window, FrameRenderer& renderer, AlertPanel& alerts,
               Console* touchLog);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Runs until the window is closed or the process is asked to quit.
    void run();

  private:
    double now() const;
    // False at quit.
    bool handle(const SDL_Event& event);
    void touch(const TouchEvent& touch);
    // Takes a touch the app holds away from it once an alert has come up over it, and asks for
    // a frame whenever the alert changes.
    void followAlert();
    void draw();

    Engine& engine_;
    AppWindow& window_;
    FrameRenderer& renderer_;
    AlertPanel& alerts_;
    Console* touchLog_;
    InputMapper input_;
    std::uint32_t wakeEvent_;
    std::uint64_t startTicks_;
    Point lastTouch_;
    bool appTouchDown_ = false;  // a touch handed to the app has begun and not ended
    std::uint64_t alertRevision_ = 0;
    bool dirty_ = true;
};

}  // namespace lv
