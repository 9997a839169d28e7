/*
 * Taps the language button and checks that the choice reaches the stored index, the printed line,
 * the labels and the sound files, and that it carries over to the next room. The index is 3 for
 * English, 4 for Malay and 5 for Chinese, and the button goes round in that order. A stored index
 * outside that range reads as English.
 */
#include <gtest/gtest.h>

#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

// The last buttons come to rest at 2650 ms, so each object can be tapped by now.
constexpr double kReady = 2700;

TEST(RoomLanguage, CycleStoresRelabelsAndSpeaks) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Living Hall");
    app.advanceTo(kReady);
    app.tapObject(1);  // also takes the tutorial away
    struct Step {
        int index;
        const char* name;
        const char* cabinet;
        const char* sound;
    };
    const Step steps[] = {{4, "Malay", "Kabinet", "Living Hall/Kabinet-my.mp3"},
                          {5, "Chinese", "柜子", "Living Hall/柜子-cn.mp3"},
                          {3, "English", "Cabinet", "Living Hall/Cabinet-en.mp3"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const double t = app.now();
        app.tapLanguage();
        EXPECT_EQ(app.stored("languageValue"), s.index);
        EXPECT_TRUE(
            app.printed("Language VALUE ==== ON CHANGE LANGUAGE() " + std::to_string(s.index)));
        EXPECT_EQ(app.element("languageButton")["label"], s.name);
        EXPECT_EQ(app.element("wordLabel2")["text"], s.cabinet);
        // The words go and come back: 250 ms away, then 250 ms to full strength.
        const std::pair<double, double> alphas[] = {{0, 0}, {250, 0}, {375, 0.5}, {500, 1}};
        // The text is new at once but invisible: nothing shows for 250 ms, then at 375 ms 125 of
        // the 250 ms of fading have passed, which gives 0.5.
        for (const auto& [after, alpha] : alphas) {
            app.advanceTo(t + after);
            for (int p = 1; p <= 6; ++p) {
                EXPECT_NEAR(app.element("wordLabel" + std::to_string(p)).value("alpha", -1.0),
                            alpha, 0.011)
                    << p << " at " << after;
            }
        }
        app.tapObject(2);
        EXPECT_EQ(app.soundFiles().back(), s.sound);
    }
}

TEST(RoomLanguage, NextRoomOpensInTheLanguageLastChosen) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Bedroom");
    EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE3"));
    app.tapLanguage();  // usable at once
    app.tapOn("menuButton");
    EXPECT_EQ(app.scene(), "Bedroom");  // the menu button is still transparent at 0 ms
    app.advance(1000);
    app.tapOn("menuButton");
    app.advance(600);
    app.enter("Bathroom");
    EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE4"));
    EXPECT_EQ(app.element("languageButton")["label"], "Malay");
    EXPECT_EQ(app.element("wordLabel5")["text"], "Kertas Tandas");
    // The second room was not created at 0, so the wait is added to the current time.
    app.advanceTo(app.now() + kReady);
    app.tapObject(5);
    EXPECT_EQ(app.soundFiles().back(), "Bathroom/Kertas Tandas-my.mp3");
}

TEST(RoomLanguage, ChangeDuringTheEntranceEndsWithEveryWordShown) {
    RoomAssets assets;
    // Words fade in from 2000 to 2500 ms. A tap at 1900 has its own fade running into that, and
    // one at 2100 or 2400 comes in the middle of it. The latest fade ends at 2400 + 500 = 2900,
    // before the check at 3000.
    for (double at : {0.0, 100.0, 1900.0, 2100.0, 2400.0}) {
        RoomApp app(assets);
        app.enter("Kitchen");
        app.advanceTo(at);
        app.tapLanguage();
        app.advanceTo(3000);
        for (int p = 1; p <= 6; ++p) {
            const Json label = app.element("wordLabel" + std::to_string(p));
            EXPECT_EQ(label.value("alpha", -1.0), 1) << at << " " << p;
        }
        EXPECT_EQ(app.element("wordLabel1")["text"], "Dapur") << at;
    }
}

TEST(RoomLanguage, StoredIndexOutsideThreeToFiveReadsAsEnglish) {
    RoomAssets assets;
    for (int stored : {0, 2, 6, 9}) {
        SCOPED_TRACE(stored);
        RoomApp app(assets);
        // The room takes its language from the stored index when it is created, so the index is
        // stored before entering.
        app.storeLanguage(stored);
        app.enter("Garden");
        EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE3"));
        EXPECT_EQ(app.element("languageButton")["label"], "English");
        EXPECT_EQ(app.element("wordLabel5")["text"], "Letterbox");
        app.advanceTo(kReady);
        app.tapObject(5);
        EXPECT_EQ(app.soundFiles().back(), "Garden/Letterbox-en.mp3");
        // The next language follows from English, not from the stored number: a stored 9 also
        // becomes 4.
        app.tapLanguage();
        EXPECT_EQ(app.stored("languageValue"), 4);
    }
}

}  // namespace
}  // namespace lv::test
