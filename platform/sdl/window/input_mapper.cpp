/*
 * Follows one press at a time through source_: None lets a press begin a touch, and from then on
 * only the device that began it can move or end it. Events that don't belong to that touch give
 * nullopt.
 */
#include "platform/sdl/window/input_mapper.h"

#include <SDL.h>

namespace lv {

namespace {

Point mouseAt(int x, int y, const CanvasStretch& window) {
    return window.toCanvas({static_cast<double>(x), static_cast<double>(y)});
}

// Finger positions come as fractions of the window.
Point fingerAt(float x, float y, const CanvasStretch& window) {
    return window.fractionToCanvas(x, y);
}

// A touch that begins on the surround of a canvas kept in shape touches nothing; once begun
// on the canvas, it follows the finger or the mouse wherever it goes, as at the window's edge.
bool onCanvas(int x, int y, const CanvasStretch& window) {
    return window.onCanvas({static_cast<double>(x), static_cast<double>(y)});
}

bool fingerOnCanvas(float x, float y, const CanvasStretch& window) {
    // Fractions are scaled to window units first: 0.25 across a window 800 wide is tested at 200.
    return window.onCanvas({x * window.windowWidth, y * window.windowHeight});
}

}  // namespace

std::optional<TouchEvent> InputMapper::map(const SDL_Event& e, const CanvasStretch& window) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // A press refused here leaves source_ at None, so its later motion and release are
            // dropped too.
            if (source_ != Source::None || !onCanvas(e.button.x, e.button.y, window)) break;
            source_ = Source::Mouse;
            return TouchEvent{TouchPhase::Began, mouseAt(e.button.x, e.button.y, window)};
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || source_ != Source::Mouse) break;
            return TouchEvent{TouchPhase::Moved, mouseAt(e.motion.x, e.motion.y, window)};
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (source_ != Source::Mouse) break;
            source_ = Source::None;
            return TouchEvent{TouchPhase::Ended, mouseAt(e.button.x, e.button.y, window)};
        case SDL_FINGERDOWN:
            if (source_ != Source::None || !fingerOnCanvas(e.tfinger.x, e.tfinger.y, window)) break;
            source_ = Source::Finger;
            // Remembered so that a second finger moving or lifting cannot disturb the first one's
            // touch.
            finger_ = e.tfinger.fingerId;
            return TouchEvent{TouchPhase::Began, fingerAt(e.tfinger.x, e.tfinger.y, window)};
        case SDL_FINGERMOTION:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
            return TouchEvent{TouchPhase::Moved, fingerAt(e.tfinger.x, e.tfinger.y, window)};
        case SDL_FINGERUP:
            if (source_ != Source::Finger || e.tfinger.fingerId != finger_) break;
            source_ = Source::None;
            return TouchEvent{TouchPhase::Ended, fingerAt(e.tfinger.x, e.tfinger.y, window)};
        default:
            break;
    }
    return std::nullopt;
}

std::optional<TouchEvent> InputMapper::cancel(Point at) {
    // Nothing is down, so the app gets no cancellation without a beginning.
    if (source_ == Source::None) return std::nullopt;
    // The button or finger may still be down; its later motion and release now find no source and
    // are dropped until a new press.
    source_ = Source::None;
    return TouchEvent{TouchPhase::Cancelled, at};
}

}  // namespace lv
