/*
 * Checks timers, tweens and sprites on a Timeline moved by hand with advanceTo, without an engine.
 * Timers run once the clock reaches their due time, while a tween reads its start value when it
 * begins and then moves the node's field evenly towards the target. One advance may cross several
 * of these moments, so the tests also check that work inside a single jump takes effect in the
 * right order.
 */
#include "platform/engine/timeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/display.h"

namespace lv {
namespace {

class TimelineTest : public ::testing::Test {
  protected:
    Timeline timeline;
    GroupNode root;
};

TEST_F(TimelineTest, TimersRunInTimeThenSchedulingOrder) {
    std::vector<std::string> ran;
    timeline.after(200, [&] { ran.push_back("b"); });
    timeline.after(100, [&] { ran.push_back("a"); });
    timeline.after(200, [&] { ran.push_back("c"); });
    timeline.after(100, [&] {
        ran.push_back("a2");
        timeline.after(0, [&] { ran.push_back("a3"); });  // due at once, after a2
    });
    // Stops short of 200, so b stays pending although it was scheduled first. At 200 b and c are
    // due together and run in scheduling order.
    timeline.advanceTo(150);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "a3"}));
    timeline.advanceTo(200);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "a2", "a3", "b", "c"}));
}

TEST_F(TimelineTest, EndedOwnerDoesNotRun) {
    std::vector<std::string> ran;
    Lifetime owner;
    timeline.after(
        10, [&] { ran.push_back("owned"); }, owner);
    timeline.after(10, [&] { ran.push_back("unowned"); });
    owner.end();
    timeline.advanceTo(100);
    // Both timers were due at 10, so only the ended owner explains the missing one.
    EXPECT_EQ(ran, (std::vector<std::string>{"unowned"}));
}

TEST_F(TimelineTest, TweenTakesItsStartValueWhenItBegins) {
    auto node = addImage(root, "a.png", {10, 10}, {0, 0});
    node->alpha = 0;
    timeline.tween(node, {.alpha = 1}, 100, 100);
    // Changed after the tween was queued but before it began: the tween starts from here.
    node->alpha = 0.5;
    timeline.advanceTo(150);
    // Halfway through 100 to 200, from 0.5 to 1. A start value taken at queuing time, 0, would
    // give 0.5 here.
    EXPECT_DOUBLE_EQ(node->alpha, 0.75);
    timeline.advanceTo(1000);
    EXPECT_DOUBLE_EQ(node->alpha, 1.0);
}

TEST_F(TimelineTest, ChainedRotationTweensEndUpright) {
    // The wiggle of an object button: five tweens queued at once, each from where the last left.
    auto node = addImage(root, "a.png", {10, 10}, {0, 0});
    const double targets[] = {-5, 5, -5, 5, 0};
    // Tween i runs from 400 * i to 400 * (i + 1), so each begins at the moment the one before
    // ends.
    for (int i = 0; i < 5; ++i) timeline.tween(node, {.rotation = targets[i]}, 400.0 * i, 400);
    struct Case {
        double t;
        double rotation;
    };
    // At 600 the second tween is halfway from -5 to 5, giving 0; at 1800 the last is halfway from
    // 5 to 0, giving 2.5.
    for (Case c : {Case{200, -2.5}, Case{400, -5}, Case{600, 0}, Case{800, 5}, Case{1800, 2.5},
                   Case{2000, 0}}) {
        timeline.advanceTo(c.t);
        EXPECT_NEAR(node->rotation, c.rotation, 1e-9) << "at " << c.t;
    }
}

TEST_F(TimelineTest, OverlappingTweensTheLaterStartedWritesLast) {
    auto node = addImage(root, "a.png", {10, 10}, {0, 0});
    timeline.tween(node, {.x = 100}, 0, 1000);
    timeline.tween(node, {.x = -100, .y = 50}, 500, 100);
    // One jump from 0 over the second tween's start, which must still begin from the value x had
    // at 500. The first tween alone would leave x at 55.
    timeline.advanceTo(550);
    // The second tween began at 500 from x = 50 (the first tween's value then).
    EXPECT_DOUBLE_EQ(node->pos.x, (50 + -100) / 2.0);
    EXPECT_DOUBLE_EQ(node->pos.y, 25);
    timeline.advanceTo(700);
    // The second has ended; the first goes on writing its own line.
    EXPECT_DOUBLE_EQ(node->pos.x, 70);
}

TEST_F(TimelineTest, TweenOnRemovedNodeIsHarmless) {
    std::weak_ptr<ImageNode> weak;
    {
        auto node = addImage(root, "a.png", {10, 10}, {0, 0});
        weak = node;
        timeline.tween(node, {.alpha = 0}, 0, 100);
        timeline.advanceTo(10);
        node->removeFromParent();
    }
    // A running tween must not keep a removed node alive; the local pointer went with the block
    // above.
    EXPECT_TRUE(weak.expired());
    // Passes the tween's end at 100 with its node already gone.
    timeline.advanceTo(200);
    EXPECT_FALSE(timeline.animating());
}

TEST_F(TimelineTest, NextDueAndAnimating) {
    EXPECT_FALSE(timeline.nextDue());
    EXPECT_FALSE(timeline.animating());
    timeline.after(250, [] {});
    EXPECT_EQ(timeline.nextDue(), 250);
    auto sprite = addSprite(root, timeline,
                            {.file = "s.png",
                             .frameWidth = 10,
                             .frameHeight = 10,
                             .frameCount = 4,
                             .sheetWidth = 40,
                             .sheetHeight = 10},
                            SpriteSequenceSpec::consecutive(1, 4, 400, 1), {0, 0});
    EXPECT_TRUE(timeline.animating());
    // The single 400 ms pass ends exactly here: the sprite stops counting as animation but keeps
    // its last frame.
    timeline.advanceTo(400);
    EXPECT_FALSE(timeline.animating());
    EXPECT_EQ(sprite->frame, 4);
}

}  // namespace
}  // namespace lv
