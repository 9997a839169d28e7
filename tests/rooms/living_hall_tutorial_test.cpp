/*
 * Follows the guide shown over the Living Hall on its first visit: it is built 2000 ms after the
 * room, fades in and out item by item, is read aloud, and goes at the first touch. The stored
 * value "scenetutorial" keeps it from coming back, so the tests look at that value as well as at
 * the screen. The two arrays below share one index, and tutorialElements gives 8 for a complete
 * guide and 0 for none.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

// Listed from back to front, the order in which the elements must end the dump.
const char* const kTutorial[] = {"tutorialBackdrop", "Menu/circle.png",
                                 "Menu/arrow2.png",  "Menu/arrow3.png",
                                 "Menu button",      "Change to other language button",
                                 "Item Button",      "Tap to skip"};
// Milliseconds by which each item's fade is delayed. The same delays apply to the fade-in, counted
// from 2000, and to the fade-out, counted from 7000.
const double kDelays[] = {100, 100, 200, 300, 400, 500, 600, 600};

int tutorialElements(RoomApp& app) {
    int n = 0;
    for (const char* s : kTutorial) n += app.count(s);
    return n;
}

TEST(LivingHallTutorial, ShowsAtTwoSecondsFadesAndIsMarkedOnce) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Living Hall");
    app.advanceTo(1999);
    EXPECT_EQ(tutorialElements(app), 0);
    EXPECT_FALSE(app.stored("scenetutorial"));
    app.advanceTo(2000);
    // The mark is stored as soon as the guide is built, not when it has been seen to the end.
    EXPECT_EQ(app.stored("scenetutorial"), 1);
    // In front of everything, in the order of the guide.
    const Json all = app.dump()["elements"];
    ASSERT_GE(all.size(), 8u);
    // The dump runs from back to front, so the last eight elements are the ones in front of the
    // room.
    for (std::size_t i = 0; i < 8; ++i) {
        EXPECT_TRUE(matches(all[all.size() - 8 + i], kTutorial[i])) << kTutorial[i];
    }
    const std::pair<const char*, Json> looks[] = {
        {"tutorialBackdrop", {{"image", "Menu/Scene_tutorial.png"}, {"x", 512}, {"w", 1024}}},
        {"Menu/circle.png", {{"x", 890}, {"w", 171.4}}},
        {"Tap to skip", {{"size", 30}, {"x", 820}, {"w", 300}}},
        {"Item Button", {{"size", 20}}},
    };
    for (const auto& [selector, fields] : looks) {
        const Json element = app.element(selector);
        // Only the fields named above are compared; the rest of an element may be anything.
        for (const auto& [field, value] : fields.items()) {
            EXPECT_EQ(element[field], value) << selector << ", " << field;
        }
    }

    struct Seen {
        double t;
        std::size_t element;
        double alpha;
    };
    std::vector<Seen> seen;
    // Both fades take 1000 ms. The backdrop, with delay 100, is at 0 at 2100, at 0.5 at 2600,
    // still at 1 at 7100, at 0.5 at 7600 and at 0 at 8100.
    for (std::size_t i = 0; i < 8; ++i) {
        seen.push_back({2000 + kDelays[i], i, 0});
        seen.push_back({2000 + kDelays[i] + 500, i, 0.5});
        seen.push_back({7000 + kDelays[i], i, 1});
        seen.push_back({7000 + kDelays[i] + 500, i, 0.5});
        seen.push_back({7000 + kDelays[i] + 1000, i, 0});
    }
    // The moments were collected item by item, but the clock has to move forward: the first item's
    // 8100 would otherwise come before the last item's 2600.
    std::sort(seen.begin(), seen.end(), [](const Seen& a, const Seen& b) { return a.t < b.t; });
    for (const Seen& s : seen) {
        app.advanceTo(s.t);
        // An element without an alpha value reads as -1, which fails against each expected value.
        EXPECT_NEAR(app.element(kTutorial[s.element]).value("alpha", -1.0), s.alpha, 0.011)
            << kTutorial[s.element] << " at " << s.t;
    }
    // Faded out, it takes no touches: the menu button beneath it works.

    app.tapOn("menuButton");
    app.advance(600);
    app.enter("Living Hall");
    // Well past the two seconds after which a first visit would show the guide.
    app.advance(5000);
    EXPECT_EQ(tutorialElements(app), 0);
}

TEST(LivingHallTutorial, FirstTouchRemovesItAndStillReachesTheButton) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Living Hall");
    // The last items are still fading in here, until 3600, but all eight already exist.
    app.advanceTo(3000);
    EXPECT_EQ(tutorialElements(app), 8);
    app.tapObject(1);
    EXPECT_EQ(tutorialElements(app), 0);
    // The tutorial's reading at 2 s, then the word of the button the touch reached.
    EXPECT_EQ(app.soundFiles(), (std::vector<std::string>{"Sound/prompts/room-tutorial-en.mp3",
                                                          "Living Hall/Sofa-en.mp3"}));
    // The full tint shows that the tap did its work on the button and wasn't used up by removing
    // the guide.
    EXPECT_EQ(app.element("objectButton1")["tint"], Json::parse("[255,255,255,255]"));
    app.advance(8000);  // the fade-out that was due has nothing left to do
    EXPECT_EQ(tutorialElements(app), 0);
}

TEST(LivingHallTutorial, TouchOnTheEmptyPageAlsoRemovesIt) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Living Hall");
    app.advanceTo(2500);
    app.tap(300, 700);
    EXPECT_EQ(tutorialElements(app), 0);
}

TEST(LivingHallTutorial, RoomLeftBeforeTwoSecondsStillMarksItSeen) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Living Hall");
    app.advanceTo(1000);
    app.tapOn("menuButton");
    // The two seconds count from the room's creation and go on after it has been left.
    app.advanceTo(1999);
    EXPECT_FALSE(app.stored("scenetutorial"));
    app.advanceTo(2000);  // the held room builds it in its hidden view
    EXPECT_EQ(app.stored("scenetutorial"), 1);
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_EQ(tutorialElements(app), 0);
    // The guide was marked although nobody saw it, so a later visit doesn't show it either.
    app.enter("Living Hall");
    app.advance(3000);
    EXPECT_EQ(tutorialElements(app), 0);
}

TEST(LivingHallTutorial, IsReadAloudInTheLanguageShownButNotFromARoomAlreadyLeft) {
    const struct {
        const char* name;
        int language;
        bool leaveAtOneSecond;
        std::vector<std::string> prompts;
    } cases[] = {
        {"English", 3, false, {"Sound/prompts/room-tutorial-en.mp3"}},
        {"Malay", 4, false, {"Sound/prompts/room-tutorial-my.mp3"}},
        {"Chinese", 5, false, {"Sound/prompts/room-tutorial-cn.mp3"}},
        {"left", 3, true, {}},
    };
    RoomAssets assets;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RoomApp app(assets);
        // Stored before the room is entered, so that it opens in this language.
        app.storeLanguage(c.language);
        const double created = app.enter("Living Hall");
        if (c.leaveAtOneSecond) {
            app.advanceTo(created + 1000);
            app.tapOn("menuButton");
        }
        // Far enough to cover the guide's full fade-in and the start of its fade-out, so a late or
        // repeated reading would be caught.
        app.advanceTo(created + 8000);
        std::vector<std::string> prompts;
        for (const Json& e : app.events("sound")) {
            const std::string file = e["file"];
            // Other sounds, such as those of words, don't matter here.
            if (file.rfind("Sound/prompts/", 0) != 0) continue;
            EXPECT_EQ(e["t"], created + 2000) << file;
            prompts.push_back(file);
        }
        // For the room left after one second the list must be empty: the guide is still built and
        // marked, but silently.
        EXPECT_EQ(prompts, c.prompts);
    }
}

TEST(LivingHallTutorial, OnlyTheLivingHallHasOne) {
    RoomAssets assets;
    for (const char* room : {"Bedroom", "Bathroom", "Kitchen", "Garden"}) {
        RoomApp app(assets);
        app.enter(room);
        app.advance(3000);
        EXPECT_EQ(tutorialElements(app), 0) << room;
        // Another room must not set the mark, or the Living Hall would lose its guide.
        EXPECT_FALSE(app.stored("scenetutorial")) << room;
    }
}

}  // namespace
}  // namespace lv::test
