#pragma once

#include <cstdint>
#include <optional>

#include "platform/common/canvas_stretch.h"
#include "platform/engine/node.h"

union SDL_Event;

namespace lv {

// Turns SDL's mouse and finger events into the app's single touch, in canvas points. SDL
// reports a finger a second time as a mouse (SDL_TOUCH_MOUSEID); only the finger is taken.
// While one touch is down, every other finger and the mouse are ignored until it ends.
class InputMapper {
  public:
    // `window`: the stretch of the canvas over the window, in the units of mouse events.
    std::optional<TouchEvent> map(const SDL_Event& event, const CanvasStretch& window);
    // Ends the touch that is down, if any, when the window loses it (focus gone, say).
    std::optional<TouchEvent> cancel(Point at);

  private:
    enum class Source { None, Mouse, Finger };
    Source source_ = Source::None;
    std::int64_t finger_ = 0;
};

}  // namespace lv
