// A kiosk ends only past the grown-ups' question: the wish to leave (Escape, the window's close
// button) puts the parental gate over the scene shown, wherever the child is.
#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/engine.h"
#include "tests/parents/gate_support.h"

namespace lv::test {
namespace {

// One way of meeting the gate: how to reach a scene, what to do with the number asked for, and
// whether the app should then end.
struct LeaveCase {
    const char* where;
    const char* reach;  // script lines that bring the child there
    std::function<void(TestApp&, const std::string& answer)> answer;
    bool leaves;
};

TEST(KioskLeave, OnlyTheRightAnswerEndsTheApp) {
    const LeaveCase cases[] = {
        {"menu, right answer", "wait 1000",
         [](TestApp& app, const std::string& a) {
             for (char digit : a) app.tapOn(std::string("gateDigit") + digit);
         },
         true},
        {"in a room, right answer", "tap-on Living Room\nwait 3000",
         [](TestApp& app, const std::string&) { app.cmd("gate-solve"); }, true},
        {"menu, wrong first digit", "wait 1000",
         [](TestApp& app, const std::string& a) {
             // Taps a first digit that is sure to be wrong: 347 gives 4, while 947 gives 8, since
             // there is no digit after 9. This single tap must be enough to take the gate away.
             app.tapOn(std::string("gateDigit") + (a[0] == '9' ? '8' : char(a[0] + 1)));
         },
         false},
        {"menu, gate closed", "wait 1000",
         [](TestApp& app, const std::string&) { app.tapOn("gateClose"); }, false},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.where);
        TestApp app;
        runLines(app, c.reach);
        const std::string scene = app.scene();
        Engine& engine = app.headless().engine();
        ASSERT_TRUE(engine.onLeaveAsked) << "the app takes the wish to leave";
        // Counts the calls of the callback that would end the app. Both requests below share it,
        // so a final count of 1 also shows that one right answer does not run both callbacks.
        int left = 0;
        engine.onLeaveAsked([&left] { ++left; });
        // Asked again while the gate is up: still one gate.
        engine.onLeaveAsked([&left] { ++left; });
        app.advance(100);
        const auto gates = app.events("gate");
        ASSERT_EQ(gates.size(), 1u);
        EXPECT_EQ(gates[0]["for"], "leave");
        EXPECT_EQ(gates[0]["state"], "shown");
        EXPECT_EQ(left, 0) << "nothing ends before the answer";
        // The number is read from the question on display, so the case answers as a grown-up would
        // and needs no fixed seed.
        const auto number = askedNumber(app);
        ASSERT_TRUE(number) << "the gate asks for a number";
        c.answer(app, std::to_string(*number));
        app.advance(100);
        EXPECT_EQ(left, c.leaves ? 1 : 0);
        EXPECT_FALSE(app.find("gateDigit1").has_value()) << "the gate is taken away";
        EXPECT_EQ(app.scene(), scene) << "the child stays where it was";
    }
}

// A gate is closed in the menu and a second one opened in the room. Solving the second must bring
// the count to exactly 1: the callback given to the closed gate must not run late, and the menu's
// gate must not keep the room from showing its own.
TEST(KioskLeave, AGateInALaterSceneIsThatScenesOwn) {
    TestApp app;
    app.advance(1000);
    Engine& engine = app.headless().engine();
    int left = 0;
    engine.onLeaveAsked([&left] { ++left; });
    app.tapOn("gateClose");
    runLines(app, "tap-on Living Room\nwait 3000");
    ASSERT_NE(app.scene(), "menu");
    engine.onLeaveAsked([&left] { ++left; });
    ASSERT_TRUE(app.find("gateDigit1").has_value()) << "the gate shows over the room";
    app.cmd("gate-solve");
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace lv::test
