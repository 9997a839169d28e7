#pragma once

#include <cstdint>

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

  private:
    double now() const;
    // False at quit.
    bool handle(const SDL_Event& event);
    void touch(const TouchEvent& touch);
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
};

}  // namespace lv
