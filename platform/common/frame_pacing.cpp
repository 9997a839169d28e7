#include "platform/common/frame_pacing.h"

#include <algorithm>
#include <cmath>

namespace lv {

namespace {

int ceilMs(double ms) {
    return static_cast<int>(std::ceil(std::max(0.0, ms)));
}

}  // namespace

std::optional<int> waitTimeoutMs(const PacingState& s) {
    std::optional<double> wakeAt = s.nextDue;
    if (s.needsFrame) {
        // Timers fall due on the frame cadence while something moves: one wake-up a frame.
        wakeAt = s.lastFrame + kFrameMs;
    }
    if (!wakeAt) return std::nullopt;
    return ceilMs(*wakeAt - s.now);
}

bool frameDue(const PacingState& s) {
    return s.needsFrame && s.now >= s.lastFrame + kFrameMs;
}

double frameBase(double lastFrame, double now) {
    const double onBeat = lastFrame + kFrameMs;
    return now - onBeat < kFrameMs ? onBeat : now;
}

}  // namespace lv
