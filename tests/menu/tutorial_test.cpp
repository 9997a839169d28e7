/*
 * Follows the first-run overlay through its life: built at 500 ms, fully visible at 900, fading
 * from 10000 and gone by 10400, unless a touch or a scene change ends it sooner. Tests move the
 * app's clock with advance and ask tutorialElements what is left; its fixed order lets them
 * compare by index with kParts. Time adds up across advance calls, so tables of absolute moments
 * are turned into steps.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"

namespace lv::test {
namespace {

// The overlay's six elements in drawing order, by what they show.
constexpr std::array<const char*, 6> kParts = {
    "Menu/Mainmenu_tutorial.png",
    "Menu/arrow.png",
    "Menu/circle.png",
    "Try to finish Living room scene to unlock the other scene.",
    "Info Button",
    "Tap to skip"};

// Opacity of each part at a moment of the first run: fading in from 500 ms, out from 10000.
struct Moment {
    // Milliseconds since the app started, not since the previous entry.
    double t;
    std::array<double, 6> alpha;
};
// The arrow takes 300 ms from 500, so it is half visible at 650. The picture waits until 800 and
// takes 100 ms, reaching half at 850. On the way out it starts at 10300, so at 10390 it has (10400
// - 10390) / 100 = 0.1 left.
constexpr Moment kMoments[] = {
    {500, {0, 0, 0, 0, 0, 0}},     {650, {0, 0.5, 0, 0, 0, 0}},     {800, {0, 1, 1, 1, 0.5, 0.5}},
    {850, {0.5, 1, 1, 1, 1, 1}},   {900, {1, 1, 1, 1, 1, 1}},       {10000, {1, 1, 1, 1, 1, 1}},
    {10150, {1, 0.5, 1, 1, 1, 1}}, {10300, {1, 0, 0, 0, 0.5, 0.5}}, {10390, {0.1, 0, 0, 0, 0, 0}},
};

TEST(Tutorial, FadesInFullyBy900AndIsGoneAt10400) {
    TestApp app;
    app.advance(499);
    EXPECT_TRUE(tutorialElements(app).empty());
    double now = 499;
    for (const auto& m : kMoments) {
        app.advance(m.t - now);
        now = m.t;
        auto elements = tutorialElements(app);
        // At 500 the parts already exist, though fully transparent, so presence and opacity are
        // checked separately.
        ASSERT_EQ(elements.size(), kParts.size()) << "at " << m.t;
        for (std::size_t i = 0; i < kParts.size(); ++i) {
            EXPECT_NEAR(elements[i]["alpha"].get<double>(), m.alpha[i], 1e-9)
                << kParts[i] << " at " << m.t;
        }
    }
    app.advance(10400 - now);
    // The parts have to be removed, not just invisible.
    EXPECT_TRUE(tutorialElements(app).empty());
    EXPECT_EQ(app.scene(), "menu");
}

TEST(Tutorial, LiesOnTopOfTheWholeMenuInItsOrderAndPlace) {
    TestApp app;
    app.advance(900);
    auto elements = app.dump()["elements"];
    // Without this guard the unsigned subtraction below would wrap around on a short list.
    ASSERT_GE(elements.size(), 6u);
    // Later elements are drawn above earlier ones, so the overlay has to occupy the last six
    // places.
    const std::size_t first = elements.size() - 6;
    struct Expected {
        double x, y, w, h;
    };
    const Expected places[] = {{512, 384, 1024, 768}, {250, 280, 150, 150}, {980, 40, 150, 150},
                               {440, 165, 200, 100},  {970, 150, 200, 100}, {820, 680, 300, 100}};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& e = elements[first + i];
        EXPECT_TRUE(matches(e, kParts[i])) << e.dump();
        EXPECT_EQ(e["x"], places[i].x) << kParts[i];
        EXPECT_EQ(e["y"], places[i].y) << kParts[i];
        EXPECT_EQ(e["w"], places[i].w) << kParts[i];
        EXPECT_EQ(e["h"], places[i].h) << kParts[i];
    }
    // Indices 3 to 5 are the texts; the last one, "Tap to skip", is larger.
    for (std::size_t i = 3; i < 6; ++i) {
        EXPECT_EQ(elements[first + i]["color"], Json::array({255, 255, 255, 255}));
        EXPECT_EQ(elements[first + i]["size"], i == 5 ? 30 : 20);
    }
}

TEST(Tutorial, FirstContactRemovesItAtOnceAndTheTouchGoesOnToTheButton) {
    TestApp app;
    app.advance(3000);
    app.cmd("down 102.4 577");  // over the Living Room button, where the arrow points
    // Checked between down and up, which shows that the contact itself removes the overlay, not
    // the finished tap.
    EXPECT_TRUE(tutorialElements(app).empty());
    app.cmd("up 102.4 577");
    EXPECT_EQ(app.scene(), "Living Hall");
}

TEST(Tutorial, TouchBeforeItHasFadedInStillDismissesIt) {
    TestApp app;
    app.advance(600);  // built at 500, the picture still fully transparent
    app.tap(10, 10);
    EXPECT_TRUE(tutorialElements(app).empty());
    app.advance(10000);  // the fade-out has nothing to do
    EXPECT_TRUE(tutorialElements(app).empty());
    EXPECT_EQ(app.scene(), "menu");
}

TEST(Tutorial, TouchDuringTheFadeOutRemovesWhatIsLeft) {
    TestApp app;
    // Half-way through the exit: the arrow is nearly gone while the picture has not begun to fade.
    app.advance(10250);
    app.tap(10, 10);
    EXPECT_TRUE(tutorialElements(app).empty());
    app.advance(1000);
    EXPECT_TRUE(tutorialElements(app).empty());
}

TEST(Tutorial, ShownOncePerInstall) {
    TempDir data;
    {
        // The enclosing block destroys this app before the next one opens the same directory.
        TestApp app({.dataDir = data.path()});
        app.advance(900);
        EXPECT_EQ(tutorialElements(app).size(), 6u);
        app.tap(500, 300);
        app.tapOn("Living Room");
        backToMenu(app);
        // Long enough to cover a complete showing, which would end at 10400.
        app.advance(11000);
        EXPECT_TRUE(tutorialElements(app).empty()) << "second creation in the same run";
    }
    TestApp later({.dataDir = data.path()});
    // The steps add up to 500, 900 and 10900: when the overlay would be built, fully visible and
    // gone.
    for (double step : {500.0, 400.0, 10000.0}) {
        later.advance(step);
        EXPECT_TRUE(tutorialElements(later).empty()) << "a later run";
    }
    // The seeded rows once, and the room tutorial's marker from the visit of the Living Hall.
    auto rows = freshInstallRows();
    auto stored = sceneRows(data.path() + "/data.db");
    ASSERT_EQ(stored.size(), rows.size() + 1);
    // The marker is the last row stored, so removing it leaves the seeded ones.
    stored.pop_back();
    EXPECT_EQ(stored, rows);
}

TEST(Tutorial, IsReadAloudAsItComesUpButNeverFromAMenuAlreadyLeft) {
    TestApp app;
    app.advance(500);
    auto sounds = app.events("sound");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["file"], "Sound/prompts/menu-tutorial-en.mp3");
    EXPECT_EQ(sounds[0]["t"], 500);

    // A second app leaves at 100 ms, before the prompt is due, and then runs past 500. Other
    // sounds, such as the button's click, are allowed.
    TestApp leaving;
    leaving.advance(100);
    leaving.tapOn("Living Room");
    leaving.advance(1000);
    for (const Json& e : leaving.events("sound")) {
        EXPECT_NE(e["file"], "Sound/prompts/menu-tutorial-en.mp3");
    }
}

TEST(Tutorial, LeavingWithinHalfASecondMeansItIsNeverSeen) {
    TestApp app;
    app.advance(100);
    app.tapOn("Living Room");
    app.advance(1000);
    EXPECT_EQ(app.scene(), "Living Hall");
    EXPECT_TRUE(tutorialElements(app).empty());
    // The early departure has used up the first run, so a new menu does not make up for it.
    backToMenu(app);
    app.advance(11000);
    EXPECT_TRUE(tutorialElements(app).empty());
}

}  // namespace
}  // namespace lv::test
