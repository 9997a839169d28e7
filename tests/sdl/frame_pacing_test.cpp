// The window sleeps until the next frame while something moves, until the next timer while
// nothing does, and for good when nothing is due at all; it never spins.
#include <gtest/gtest.h>

#include "platform/common/frame_pacing.h"
#include "platform/sdl/renderer/frame_renderer.h"

namespace lv {
namespace {

TEST(FramePacing, WaitsForTheNextFrameOrTimer) {
    struct Case {
        const char* what;
        PacingState state;
        std::optional<int> timeout;
    };
    const Case cases[] = {
        {"at rest, nothing due: sleep until an event",
         {1000, 900, false, std::nullopt},
         std::nullopt},
        {"at rest, a timer in 2 s", {1000, 900, false, 3000.0}, 2000},
        {"at rest, a timer at a fraction of a ms rounds up", {1000, 900, false, 1000.2}, 1},
        {"at rest, a timer overdue: no wait", {1000, 900, false, 990.0}, 0},
        {"moving: until the next frame", {1000, 990, true, std::nullopt}, 24},
        {"moving: a timer sooner still waits for the frame", {1000, 990, true, 1001.0}, 24},
        {"moving, frame overdue: no wait", {1000, 900, true, 5000.0}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(waitTimeoutMs(c.state), c.timeout) << c.what;
    }
}

TEST(FramePacing, FramesKeepA30PerSecondBeat) {
    EXPECT_FALSE(frameDue({1000, 990, true, std::nullopt}));
    EXPECT_TRUE(frameDue({1024, 990, true, std::nullopt}));
    EXPECT_FALSE(frameDue({5000, 0, false, std::nullopt})) << "nothing to draw";
    // A frame a little late keeps the beat; after a long pause the beat starts afresh.
    EXPECT_DOUBLE_EQ(frameBase(0, 35), kFrameMs);
    EXPECT_DOUBLE_EQ(frameBase(0, 1000), 1000);
    double last = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        const double wokeAt = last + kFrameMs + 0.9;  // each wake-up a little late
        last = frameBase(last, wokeAt);
    }
    EXPECT_NEAR(last, 1000, 1e-6) << "30 frames take one second";
}

TEST(SceneFade, OutToTheBackgroundThenIn) {
    struct Case {
        double progress, from, to;
    };
    const Case cases[] = {{0, 1, 0},      {0.25, 0.5, 0}, {0.5, 0, 0},
                          {0.75, 0, 0.5}, {1, 0, 1},      {1.5, 0, 1}};
    for (const auto& c : cases) {
        const auto a = fadeAlphas(c.progress);
        EXPECT_DOUBLE_EQ(a.from, c.from) << c.progress;
        EXPECT_DOUBLE_EQ(a.to, c.to) << c.progress;
    }
}

}  // namespace
}  // namespace lv
