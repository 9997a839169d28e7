/*
 * Checks that a sprite sequence of three 1200 ms passes ends on its last frame and holds it.
 */
#include <gtest/gtest.h>

#include "platform/engine/sprite_spec.h"

TEST(SpriteSequence, HoldsLastEntryAfterLastPass) {
    auto seq = lv::SpriteSequenceSpec::consecutive(1, 4, 1200, 3);
    EXPECT_EQ(seq.frameAt(0), 1);
    EXPECT_EQ(seq.frameAt(3599), 4);
    EXPECT_EQ(seq.frameAt(100000), 4);
}
