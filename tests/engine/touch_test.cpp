/*
 * Sends touches to an engine showing one scene and checks which element reacts. A touch is offered
 * to the front-most element first, which may pass it on or claim it. A button that took the start
 * of a touch follows it to the end and acts only if it is released inside. Buttons made by the
 * fixture's helper add their name to log on release, so log shows which ones acted and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/display.h"
#include "platform/engine/engine.h"

namespace lv {
namespace {

// Left empty so that the elements a test adds are the only ones that can take a touch.
class Page : public Scene {
  public:
    void create(const SceneParams&) override {}
};

// One scene with whatever a test puts on it.
class TouchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.scenes().add("page", [] { return std::make_unique<Page>(); });
        engine.scenes().goTo("page");
    }
    GroupNode& view() { return engine.scenes().current()->view(); }
    void tap(Point p) {
        engine.touch(TouchPhase::Began, p);
        engine.touch(TouchPhase::Ended, p);
    }
    // The position is the button's centre: at {50, 50} with this size it covers 0 to 100 both
    // ways, so {60, 40} is inside and {300, 50} is not.
    std::shared_ptr<ButtonNode> button(const std::string& name, Point at) {
        return addButton(view(), {.id = name,
                                  .normalImage = "n.png",
                                  .pressedImage = "p.png",
                                  .size = {100, 100},
                                  .at = at,
                                  .onRelease = [this, name] { log.push_back(name); }});
    }
    Engine engine;
    std::vector<std::string> log;
};

TEST_F(TouchTest, PassesThroughUntilClaimed) {
    auto below = button("below", {50, 50});
    // Added after the button, so it lies in front and sees the touch first.
    auto overlay = addImage(view(), "veil.png", {1024, 768}, {0, 0}, Placement::TopLeft);
    overlay->onTouch = [&](const TouchEvent& ev) {
        if (ev.phase == TouchPhase::Began) log.push_back("veil");
        return TouchResult::PassOn;
    };
    tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"veil", "below"}));

    log.clear();
    overlay->onTouch = [&](const TouchEvent&) { return TouchResult::Claim; };
    tap({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, FrontMostButtonTakesTheTouch) {
    button("back", {50, 50});
    button("front", {60, 60});
    // Inside both buttons: back covers 0 to 100 and front 10 to 110.
    tap({55, 55});
    EXPECT_EQ(log, (std::vector<std::string>{"front"}));
}

TEST_F(TouchTest, ButtonKeepsFocusAndActsOnlyOnReleaseInside) {
    auto b = button("b", {50, 50});
    button("other", {300, 50});
    engine.touch(TouchPhase::Began, {50, 50});
    EXPECT_TRUE(b->pressed);
    engine.touch(TouchPhase::Moved, {300, 50});
    // Pressed follows the finger: it drops on leaving the button and, as below, returns when the
    // same touch slides back in.
    EXPECT_FALSE(b->pressed);
    engine.touch(TouchPhase::Ended, {300, 50});  // ends over another button: neither acts
    EXPECT_TRUE(log.empty());

    engine.touch(TouchPhase::Began, {50, 50});
    engine.touch(TouchPhase::Moved, {300, 50});
    engine.touch(TouchPhase::Moved, {60, 40});
    EXPECT_TRUE(b->pressed);
    engine.touch(TouchPhase::Ended, {60, 40});
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    EXPECT_FALSE(b->pressed);
}

TEST_F(TouchTest, ButtonIgnoresATouchThatBeganElsewhere) {
    button("b", {50, 50});
    auto veil = addImage(view(), "veil.png", {1024, 768}, {0, 0}, Placement::TopLeft);
    // Like a first-run overlay: takes the first contact and goes away at once.
    veil->onTouch = [&, raw = veil.get()](const TouchEvent& ev) {
        if (ev.phase != TouchPhase::Began) return TouchResult::PassOn;
        raw->removeFromParent();
        return TouchResult::Claim;
    };
    // Gives up the test's own reference, so that removing the veil inside its callback can really
    // destroy it.
    veil.reset();
    engine.touch(TouchPhase::Began, {50, 50});
    // The veil is gone and the button now lies under the finger, but it never got the start of
    // this touch, so it must not act on the end.
    engine.touch(TouchPhase::Moved, {55, 55});
    engine.touch(TouchPhase::Ended, {55, 55});
    EXPECT_TRUE(log.empty());
    tap({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
}

TEST_F(TouchTest, TransparentElementsTakeNoTouches) {
    auto b = button("b", {50, 50});
    // The button stays in the scene at full size; only its alpha keeps it from being hit.
    b->alpha = 0;
    tap({50, 50});
    EXPECT_TRUE(log.empty());
}

TEST_F(TouchTest, ButtonMayRemoveItselfOnRelease) {
    auto b = addButton(view(), {.size = {100, 100}, .at = {50, 50}});
    std::weak_ptr<ButtonNode> weak = b;
    b->onRelease = [&, raw = b.get()] { raw->removeFromParent(); };
    b.reset();
    tap({50, 50});
    // Nothing may hold on to the node after the tap, including whatever the engine used to track
    // the pressed button.
    EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace lv
