#include <gtest/gtest.h>

#include <limits>

#include "platform/engine/display.h"
#include "platform/engine/sprite_frames.h"
#include "platform/engine/timeline.h"

namespace lv {
namespace {

struct FrameCase {
    double ms;
    int frame;
};

// An explicit list with repeats: 1, 2, then 3 ten times, then 4, 5, over 2800 ms, twice.
TEST(SpriteSequence, ExplicitListWithRepeatsHoldsLastEntry) {
    SpriteSequenceSpec seq{{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5}, 2800, 2};
    for (FrameCase c :
         {FrameCase{0, 1}, FrameCase{199, 1}, FrameCase{200, 2}, FrameCase{400, 3},
          FrameCase{2399, 3}, FrameCase{2400, 4}, FrameCase{2600, 5}, FrameCase{2800, 1},
          FrameCase{3200, 3}, FrameCase{5599, 5}, FrameCase{5600, 5}, FrameCase{1e6, 5}}) {
        EXPECT_EQ(seq.frameAt(c.ms), c.frame) << "at " << c.ms;
    }
}

// Entry times that are not whole in binary still change on the right millisecond.
TEST(SpriteSequence, UnevenEntryTimes) {
    auto seq = SpriteSequenceSpec::consecutive(1, 21, 1400, 2);
    EXPECT_EQ(seq.frameAt(200), 4);  // 200 / (1400 / 21) = 3 entries done
    EXPECT_EQ(seq.frameAt(199.9), 3);
    EXPECT_EQ(seq.frameAt(2800), 21);
}

// Whatever the clock says, the frame is one of the sequence: far past the end it holds the last
// entry, before the start (or on no time at all) it shows the first.
TEST(SpriteSequence, AnyClockValueGivesAFrameOfTheSequence) {
    SpriteSequenceSpec seq{{4, 5, 6}, 300, 2};
    const double inf = std::numeric_limits<double>::infinity();
    for (FrameCase c :
         {FrameCase{1e22, 6}, FrameCase{9.3e18, 6}, FrameCase{1e308, 6},
          FrameCase{std::numeric_limits<double>::max(), 6}, FrameCase{inf, 6}, FrameCase{-1e22, 4},
          FrameCase{-inf, 4}, FrameCase{std::numeric_limits<double>::quiet_NaN(), 4}}) {
        EXPECT_EQ(seq.frameAt(c.ms), c.frame) << "at " << c.ms;
    }
    // A pass so short that any time is far past its end.
    SpriteSequenceSpec blink{{1, 2}, 1e-300, 1};
    EXPECT_EQ(blink.frameAt(1e10), 2);
}

TEST(SpriteSheet, CellsLeftToRightThenDown) {
    // Five cells to a row even where the sheet is a little wider than five cells.
    SpriteSheetSpec pail{"pail.png", 128.5, 136.5, 18, 643, 547.5};
    EXPECT_EQ(pail.columns(), 5);
    EXPECT_DOUBLE_EQ(pail.frameLeft(1), 0);
    EXPECT_DOUBLE_EQ(pail.frameLeft(5), 514);
    EXPECT_DOUBLE_EQ(pail.frameLeft(6), 0);
    EXPECT_DOUBLE_EQ(pail.frameTop(6), 136.5);
    EXPECT_DOUBLE_EQ(pail.frameTop(18), 3 * 136.5);
    SpriteSheetSpec fan{"fan.png", 285, 255.5, 4, 1140, 255.5};
    EXPECT_EQ(fan.columns(), 4);
    EXPECT_DOUBLE_EQ(fan.frameLeft(4), 855);
}

TEST(SpriteNode, FollowsTheClockFromItsStart) {
    Timeline timeline;
    GroupNode root;
    timeline.advanceTo(1000);
    auto sprite = addSprite(root, timeline, {"fan.png", 285, 255.5, 4, 1140, 255.5},
                            SpriteSequenceSpec::consecutive(1, 4, 1200, 3), {321, 121});
    EXPECT_EQ(sprite->frame, 1);
    timeline.advanceTo(1000 + 300);
    EXPECT_EQ(sprite->frame, 2);
    timeline.advanceTo(1000 + 3600);
    EXPECT_EQ(sprite->frame, 4);
}

}  // namespace
}  // namespace lv
