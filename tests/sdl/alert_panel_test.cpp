// The window's own alerts: their layout, the touches that close them or not, the queue, how
// they look over a frame, and the window loop keeping touches and keys from the app while one
// is shown.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/alert_painter.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/sdl_system.h"
#include "platform/sdl/window/window_loop.h"
#include "platform/services/text_metrics.h"
#include "tests/sdl/driver_noise.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

using test::describe;
using test::near;
using test::pixelAt;

const char* kTitle = "Network Error";
const char* kMessage = "Download of profile picture failed, please check your network connection";

AlertPanel::Alert networkError() {
    return {kTitle, kMessage, {"OK"}};
}

bool within(Point p, Point centre, Size size) {
    return p.x >= centre.x - size.w / 2 && p.x <= centre.x + size.w / 2 &&
           p.y >= centre.y - size.h / 2 && p.y <= centre.y + size.h / 2;
}

TEST(AlertPanel, LaysOutTitleWrappedMessageAndButtonsInsideACentredPanel) {
    EstimatedTextMetrics metrics;
    AlertPanel panel(metrics);
    EXPECT_FALSE(panel.shown());
    panel.show({kTitle, kMessage, {"OK", "Try again"}});
    ASSERT_TRUE(panel.shown());
    const auto& l = panel.layout();
    EXPECT_DOUBLE_EQ(l.centre.x, kCanvasWidth / 2);
    EXPECT_DOUBLE_EQ(l.centre.y, kCanvasHeight / 2);
    EXPECT_LE(l.size.w, kCanvasWidth);
    EXPECT_LE(l.size.h, kCanvasHeight);

    ASSERT_EQ(l.title.size(), 1u);
    EXPECT_EQ(l.title[0].text, kTitle);
    // The message wraps at word boundaries and loses none of its words.
    ASSERT_GT(l.message.size(), 1u);
    std::string joined;
    for (const auto& m : l.message) joined += (joined.empty() ? "" : " ") + m.text;
    EXPECT_EQ(joined, kMessage);

    double y = 0;
    for (const auto& line : l.message) {
        const Size size = metrics.measure(line.text, AlertPanel::kMessageSize, false);
        EXPECT_TRUE(within({line.centre.x - size.w / 2, line.centre.y}, l.centre, l.size));
        EXPECT_TRUE(within({line.centre.x + size.w / 2, line.centre.y}, l.centre, l.size));
        EXPECT_GT(line.centre.y, y);  // top to bottom, below the title
        EXPECT_GT(line.centre.y, l.title[0].centre.y);
        y = line.centre.y;
    }
    ASSERT_EQ(l.buttons.size(), 2u);
    EXPECT_EQ(l.buttons[0].label, "OK");
    EXPECT_EQ(l.buttons[1].label, "Try again");
    // Side by side under the message, clear of each other, inside the panel.
    EXPECT_LT(l.buttons[0].centre.x + l.buttons[0].size.w / 2,
              l.buttons[1].centre.x - l.buttons[1].size.w / 2);
    for (const auto& b : l.buttons) {
        EXPECT_GT(b.centre.y - b.size.h / 2, y);
        EXPECT_TRUE(
            within({b.centre.x - b.size.w / 2, b.centre.y + b.size.h / 2}, l.centre, l.size));
        EXPECT_TRUE(
            within({b.centre.x + b.size.w / 2, b.centre.y - b.size.h / 2}, l.centre, l.size));
    }
}

TEST(AlertPanel, OnlyATouchThatBeginsAndEndsOnAButtonClosesIt) {
    EstimatedTextMetrics metrics;
    using P = TouchPhase;
    struct Step {
        TouchPhase phase;
        bool onButton;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        bool closes;
    };
    const Case cases[] = {
        {"a tap on the button", {{P::Began, true}, {P::Ended, true}}, true},
        {"slid off and released away",
         {{P::Began, true}, {P::Moved, false}, {P::Ended, false}},
         false},
        {"slid off and back",
         {{P::Began, true}, {P::Moved, false}, {P::Moved, true}, {P::Ended, true}},
         true},
        {"began beside it", {{P::Began, false}, {P::Moved, true}, {P::Ended, true}}, false},
        {"a touch from before the alert ends on it", {{P::Moved, true}, {P::Ended, true}}, false},
        {"cancelled", {{P::Began, true}, {P::Cancelled, true}, {P::Ended, true}}, false},
        {"a tap beside it", {{P::Began, false}, {P::Ended, false}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AlertPanel panel(metrics);
        panel.show(networkError());
        const auto& ok = panel.layout().buttons.at(0);
        const Point beside{ok.centre.x, ok.centre.y - ok.size.h};
        for (const auto& s : c.steps) panel.touch(s.phase, s.onButton ? ok.centre : beside);
        EXPECT_EQ(panel.shown(), !c.closes);
    }
}

TEST(AlertPanel, PressedWhileTheTouchIsOnItsButton) {
    EstimatedTextMetrics metrics;
    AlertPanel panel(metrics);
    panel.show(networkError());
    const auto& ok = panel.layout().buttons.at(0);
    const auto before = panel.revision();
    panel.touch(TouchPhase::Began, ok.centre);
    EXPECT_EQ(panel.pressed(), 0u);
    EXPECT_NE(panel.revision(), before);  // drawn again, pressed
    panel.touch(TouchPhase::Moved, {0, 0});
    EXPECT_FALSE(panel.pressed());
    panel.touch(TouchPhase::Moved, ok.centre);
    EXPECT_EQ(panel.pressed(), 0u);
}

TEST(AlertPanel, AlertsComeOneAfterTheOtherInTheOrderRaised) {
    EstimatedTextMetrics metrics;
    AlertPanel panel(metrics);
    panel.show(networkError());
    panel.show({"Second", "Another message", {"Close"}});
    EXPECT_EQ(panel.layout().title.at(0).text, kTitle);
    const Point ok = panel.layout().buttons.at(0).centre;
    panel.touch(TouchPhase::Began, ok);
    panel.touch(TouchPhase::Ended, ok);
    ASSERT_TRUE(panel.shown());
    EXPECT_EQ(panel.layout().title.at(0).text, "Second");
    EXPECT_EQ(panel.layout().buttons.at(0).label, "Close");
    EXPECT_FALSE(panel.pressed());  // the touch that closed the first chose nothing here
    panel.dismiss();
    EXPECT_FALSE(panel.shown());
    panel.dismiss();  // nothing shown: nothing happens
    EXPECT_FALSE(panel.shown());
}

TEST(AlertPanel, WithoutButtonsAnyTouchOfItsOwnClosesIt) {
    EstimatedTextMetrics metrics;
    AlertPanel panel(metrics);
    panel.show({kTitle, "", {}});
    EXPECT_TRUE(panel.layout().message.empty());
    panel.touch(TouchPhase::Ended, {10, 10});  // begun before it came up
    EXPECT_TRUE(panel.shown());
    panel.touch(TouchPhase::Began, {10, 10});
    panel.touch(TouchPhase::Ended, {10, 10});
    EXPECT_FALSE(panel.shown());
}

// The alert drawn over a frame, at one pixel per canvas point.
class AlertPicture : public ::testing::Test {
  protected:
    void draw() {
        frame.drawFrame(engine);
        drawAlert(target.renderer, frame, panel);
        SDL_RenderPresent(target.renderer);
    }
    Color at(Point p) { return pixelAt(target.surface, p); }

    SdlLibraries sdl{0};
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    TtfTextMetrics metrics{fonts};
    test::SoftwareTarget target{1024, 768};
    FrameRenderer frame{target.renderer, fonts, diagnostics};
    Engine engine;
    AlertPanel panel{metrics};
};

TEST_F(AlertPicture, PanelOverTheDimmedFrameInTheBooksColours) {
    const Color green{165, 191, 126, 255};
    engine.setBackground(green);
    draw();
    EXPECT_TRUE(near(at({20, 20}), green)) << describe(at({20, 20}));

    panel.show(networkError());
    draw();
    const auto& l = panel.layout();
    const Color dimmed = at({20, 20});
    EXPECT_LT(dimmed.g, green.g - 30) << describe(dimmed);  // the frame shows, darker
    EXPECT_GT(dimmed.g, 40) << describe(dimmed);
    const double left = l.centre.x - l.size.w / 2;
    const Point paper{left + 14, l.centre.y};
    EXPECT_TRUE(near(at(paper), {0xfb, 0xf3, 0xe4, 255})) << describe(at(paper));
    const Point outline{left + 2, l.centre.y};
    EXPECT_TRUE(near(at(outline), {0x4a, 0x3b, 0x32, 255}, 6)) << describe(at(outline));
    // Round corners: the very corner of the panel's box is the dimmed frame.
    const Point corner{left + 1, l.centre.y - l.size.h / 2 + 1};
    EXPECT_TRUE(near(at(corner), dimmed)) << describe(at(corner));

    const auto& ok = l.buttons.at(0);
    const Point face{ok.centre.x - ok.size.w / 2 + 10, ok.centre.y};
    EXPECT_TRUE(near(at(face), {0x4f, 0xb3, 0xa9, 255})) << describe(at(face));
    // Some of the title's and the message's pixels are ink on the paper.
    auto inked = [&](const AlertPanel::Line& line, double size, bool bold) {
        const Size box = metrics.measure(line.text, size, bold);
        int ink = 0;
        for (double x = line.centre.x - box.w / 2; x < line.centre.x + box.w / 2; x += 1) {
            if (near(at({x, line.centre.y}), {0x4a, 0x3b, 0x32, 255}, 40)) ++ink;
        }
        return ink;
    };
    EXPECT_GT(inked(l.title.at(0), AlertPanel::kTitleSize, true), 10);
    EXPECT_GT(inked(l.message.at(0), AlertPanel::kMessageSize, false), 10);

    // Pressed, the button darkens.
    panel.touch(TouchPhase::Began, ok.centre);
    draw();
    const Color pressed = at(face);
    EXPECT_LT(pressed.g, 0xb3 - 10) << describe(pressed);

    // Closed, the frame is back as it was.
    panel.touch(TouchPhase::Ended, ok.centre);
    draw();
    EXPECT_TRUE(near(at({20, 20}), green)) << describe(at({20, 20}));
    EXPECT_TRUE(near(at(paper), green)) << describe(at(paper));
}

using test::IgnoredAllocations;

// The window loop, on the driver the tests run with, fed SDL events of the test's own.
class AlertWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        sdl = std::make_unique<SdlLibraries>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        ASSERT_TRUE(sdl->ok()) << sdl->error();
        window = AppWindow::open("Lumavoc", {}, Screen::Windowed, error);
        ASSERT_TRUE(window) << error;
        renderer = std::make_unique<FrameRenderer>(window->renderer(), fonts, diagnostics);
        loop = std::make_unique<WindowLoop>(engine, *window, *renderer, alerts, console, nullptr);
        auto catcher = engine.overlay().add(std::make_shared<RectNode>());
        catcher->pos = {kCanvasWidth / 2, kCanvasHeight / 2};
        catcher->size = {kCanvasWidth, kCanvasHeight};
        catcher->onTouch = [this](const TouchEvent& t) {
            appTouches.push_back(t.phase);
            return TouchResult::Claim;
        };
    }
    void TearDown() override { engine.overlay().clear(); }

    void mouse(Uint32 type, Point canvas) {
        const Point p = window->windowStretch().toWindow(canvas);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        SDL_PushEvent(&e);
    }
    void key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window->id();
        e.key.keysym.sym = sym;
        SDL_PushEvent(&e);
    }
    // Runs the loop over what was pushed, then lets it end.
    void runPushed() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        loop->run();
    }
    Point okButton() const { return alerts.layout().buttons.at(0).centre; }

    // The video driver loads a GL driver to probe it and lets it go again at the end, leaving
    // allocations that the leak checker cannot place. The same code without a window, above,
    // is leak-checked; every other check stays on here.
    IgnoredAllocations driverNoise;
    std::unique_ptr<SdlLibraries> sdl;
    test::ConsoleLines console;
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    TtfTextMetrics metrics{fonts};
    Engine engine;
    AlertPanel alerts{metrics};
    std::unique_ptr<AppWindow> window;
    std::unique_ptr<FrameRenderer> renderer;
    std::unique_ptr<WindowLoop> loop;
    std::vector<TouchPhase> appTouches;
};

TEST_F(AlertWindow, TouchesAndKeysGoToTheAlertWhileItIsShown) {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    using P = TouchPhase;
    // A touch held down when the alert comes up is taken from the app at once.
    mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    runPushed();
    EXPECT_EQ(appTouches, std::vector<P>{P::Began});
    SdlSystem system({}, diagnostics, alerts);
    system.alert(kTitle, kMessage, {"OK"});
    system.alert("Second", kMessage, {"OK"});
    runPushed();
    EXPECT_EQ(appTouches, (std::vector<P>{P::Began, P::Cancelled}));

    // Its end, a tap beside the button and a tap on it all go to the alert.
    mouse(SDL_MOUSEBUTTONUP, {100, 100});
    mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    mouse(SDL_MOUSEBUTTONUP, {100, 100});
    runPushed();
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.layout().title.at(0).text, kTitle);
    mouse(SDL_MOUSEBUTTONDOWN, okButton());
    mouse(SDL_MOUSEBUTTONUP, okButton());
    runPushed();
    ASSERT_TRUE(alerts.shown());
    EXPECT_EQ(alerts.layout().title.at(0).text, "Second");
    EXPECT_EQ(appTouches.size(), 2u);

    // Return answers the second; from then on touches are the app's again.
    key(SDLK_RETURN);
    mouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    mouse(SDL_MOUSEBUTTONUP, {100, 100});
    runPushed();
    EXPECT_FALSE(alerts.shown());
    EXPECT_EQ(appTouches, (std::vector<P>{P::Began, P::Cancelled, P::Began, P::Ended}));
}

}  // namespace
}  // namespace lv
