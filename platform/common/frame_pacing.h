#pragma once

#include <optional>

namespace lv {

inline constexpr double kFrameMs = 1000.0 / 30;

// What the window loop knows when it is about to sleep.
struct PacingState {
    double now = 0;           // clock time, ms
    double lastFrame = 0;     // when the last frame was drawn
    bool needsFrame = false;  // something moves (tween, sprite, fade) or input changed the view
    std::optional<double> nextDue;  // the next timer of the timeline, if any
};

// How long the loop may block waiting for events, in whole ms; nothing: until an event comes.
// While something moves it sleeps until the next frame of the 30 fps cadence; while nothing
// moves it sleeps until the next timer. The wait is rounded up, so an early wake-up is followed
// by one more short sleep rather than a busy loop.
std::optional<int> waitTimeoutMs(const PacingState& s);

// True when a frame is due now.
bool frameDue(const PacingState& s);

// The time to count the next frame from once a frame has been drawn at `now`: the cadence
// keeps its beat while frames come on time, and starts afresh after a pause.
double frameBase(double lastFrame, double now);

}  // namespace lv
