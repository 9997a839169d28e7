// The grown-ups' way through the real binary: the gate's events, gate-solve, the switches'
// muted events and a reset, across runs on the same data.db.
#include "scenes/parents/grown_up_texts.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/shipped_language.h"

namespace lv::test::e2e {
namespace {

using ParentFlow = E2E;

// Opens the info pop-up, asks for the parent area and solves the gate. The 11000 ms wait lets the
// first-run tutorial finish, which is over by 10400. It takes two dumps, index 0 with the gate up
// and index 1 with the area open, so a dump that a test appends comes at index 2. No further wait
// follows, so all of it happens at t = 11000.
const std::string kOpenArea =
    "wait 11000\ntap-on infoButton\ntap-on parentButton\ndump\ngate-solve\ndump\n";

TEST_F(ParentFlow, SwitchesMuteAtOnceAndTheNextRunStartsMuted) {
    // The area and then the pop-up are closed before the room is tapped, the reverse of the order
    // in which they were opened.
    auto r = run(kOpenArea +
                 "tap-on parentMusic\ntap-on parentSounds\ntap-on parentClose\n"
                 "tap-on closeButton\ntap-on Living Room\nwait 3000\n" +
                 tapObjects("Living Hall", {1}));
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto gates = r.events("gate");
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[0], Json::parse(R"({"t":11000,"event":"gate","state":"shown",
                                        "for":"parentArea"})"));
    EXPECT_EQ(gates[1], Json::parse(R"({"t":11000,"event":"gate","state":"passed",
                                        "for":"parentArea"})"));
    EXPECT_TRUE(shows(r.dumps().at(0), "parentGate"));
    EXPECT_TRUE(shows(r.dumps().at(0), "gateQuestion"));
    for (int d = 0; d <= 9; ++d)
        EXPECT_TRUE(shows(r.dumps().at(0), "gateDigit" + std::to_string(d)));
    EXPECT_FALSE(shows(r.dumps().at(1), "parentGate"));
    EXPECT_TRUE(shows(r.dumps().at(1), "parentMusic"));

    // One event from start-up and one more when parentMusic is tapped: the switch reports the same
    // track again with muted set.
    const auto music = r.events("music");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[1], Json::parse(R"({"t":11000,"event":"music","file":"bgmusic.mp3",
        "channel":1,"volume":0.6,"loops":-1,"fadeIn":5000,"muted":true})"));
    const auto sounds = r.events("sound");
    ASSERT_EQ(sounds.size(), 4u);
    // The menu tutorial is read aloud at 500 ms, before the switch; the room's tutorial after it.
    EXPECT_EQ(sounds[0]["file"], "Sound/prompts/menu-tutorial-en.mp3");
    // An audible sound carries no muted key at all, not a false one, so the check asks for the
    // key.
    EXPECT_FALSE(sounds[0].contains("muted"));
    EXPECT_EQ(sounds[1], Json::parse(R"({"t":11000,"event":"sound","file":"Sound/enterMenu.mp3",
                                         "muted":true})"));
    EXPECT_EQ(sounds[2]["muted"], true);
    EXPECT_EQ(sounds[2]["file"], "Sound/prompts/room-tutorial-en.mp3");
    EXPECT_EQ(sounds[3]["muted"], true);
    EXPECT_EQ(sounds[3]["file"], "Living Hall/Sofa-en.mp3");

    // An empty script ends at time 0 with no tap made, so a muted start can come only from
    // data.db.
    auto next = run("");
    ASSERT_EQ(next.events("music").size(), 1u);
    EXPECT_EQ(next.events("music")[0]["muted"], true);
}

TEST_F(ParentFlow, ResetFromTheAreaSeedsTheSameFileAnew) {
    // Rows are stored first, so this is no first run; the tutorial seen 1000 ms after the reset
    // shows that the reset brought the first-run state back.
    store(finishedBefore("Garden"));
    auto r = run(kOpenArea + "tap-on parentReset\ntap-on resetConfirm\nwait 1000\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    const auto after = r.lastDump();
    EXPECT_EQ(after["scene"], "menu");
    EXPECT_TRUE(shows(after, "Menu/Mainmenu_tutorial.png"));
    EXPECT_TRUE(shows(after, "Menu/bedroom_lock.png"));
    ASSERT_EQ(r.events("scene").size(), 2u);
    EXPECT_EQ(r.events("scene")[1]["t"], 11000);
}

// "Keep the pictures' shape" is off at first and shown so; switched on, data.db keeps it, and
// the next run's area shows it on; switched off, data.db's table is as it was.
TEST_F(ParentFlow, ThePicturesShapeSwitchIsKeptInTheStoreAcrossRuns) {
    auto r = run(kOpenArea + "tap-on parentKeepShape\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(frontMost(r.dumps().at(1), "parentKeepShape").value()["image"],
              "Menu/toggle_off.png");
    EXPECT_EQ(frontMost(r.lastDump(), "parentKeepShape").value()["image"], "Menu/toggle_on.png");
    EXPECT_TRUE(shows(r.lastDump(), "Keep the pictures' shape"));
    // Switching on adds a row and switching off removes it again, 4 and then 3, so off is stored
    // as no row.
    EXPECT_EQ(countRows(db(), "parentChoices"), 4);

    auto next = run(kOpenArea + "tap-on parentKeepShape\ndump\n");
    ASSERT_EQ(next.status(), 0) << next.raw();
    EXPECT_EQ(frontMost(next.dumps().at(1), "parentKeepShape").value()["image"],
              "Menu/toggle_on.png");
    EXPECT_EQ(frontMost(next.lastDump(), "parentKeepShape").value()["image"],
              "Menu/toggle_off.png");
    EXPECT_EQ(countRows(db(), "parentChoices"), 3);
    // The other switches were never touched: on, as on a fresh install.
    for (const char* id : {"parentMusic", "parentSounds", "parentBanner"})
        EXPECT_EQ(frontMost(next.lastDump(), id).value()["image"], "Menu/toggle_on.png") << id;
}

TEST_F(ParentFlow, GateSolveWithNoGateIsAnErrorAndTheRunGoesOn) {
    auto r = run("gate-solve\ntap-on infoButton\ntap-on closeButton\ndump\n");
    EXPECT_EQ(r.status(), 2);
    // One error and status 2, yet the commands after it still run: the dump at the end of the
    // script is there.
    ASSERT_EQ(r.errors().size(), 1u);
    EXPECT_EQ(r.errors()[0]["message"], "gate-solve: no parent gate is shown");
    EXPECT_EQ(r.dumps().size(), 1u);
}

// The gate, the parent area and the reset question are read by the grown-up: they follow the
// system's language (LC_ALL, then LC_MESSAGES, then LANG), not the child's.
TEST_F(ParentFlow, GrownUpTextsFollowTheSystemsLanguageWhateverTheChildsLanguage) {
    struct Case {
        const char* environment;
        int language;
    };
    // An empty variable is passed over like an unset one, as the last case shows. The region makes
    // no difference here, so zh_TW gives 5 as zh_CN does; fr, C and no setting fall back to 3.
    const Case cases[] = {
        {"LANG=en_GB.UTF-8", 3},
        {"LANG=ms_MY.UTF-8", 4},
        {"LANG=zh_CN.UTF-8", 5},
        {"LANG=fr_FR.UTF-8", 3},
        {"LANG=C", 3},
        {"", 3},
        {"LC_ALL=zh_TW.UTF-8 LANG=ms_MY.UTF-8", 5},
        {"LC_MESSAGES=ms_MY.UTF-8 LANG=zh_CN.UTF-8", 4},
        {"LC_ALL= LC_MESSAGES= LANG=ms", 4},
    };
    for (const Case& c : cases) {
        for (const char* child : {"3", "4", "5"}) {
            SCOPED_TRACE(std::string(c.environment) + ", child " + child);
            store({{"languageValue", child}});
            // env -u first clears the three variables inherited from the machine that runs the
            // tests; otherwise its own LC_ALL would override the case's LANG.
            auto r = run(
                "tap-on infoButton\ntap-on parentButton\ndump\ngate-solve\n"
                "tap-on parentReset\ndump\n",
                "Linux", "", std::string("env -u LC_ALL -u LC_MESSAGES -u LANG ") + c.environment);
            ASSERT_EQ(r.status(), 0) << r.raw();
            const GrownUpTexts& texts = grownUpTexts(shipped(c.language));
            const auto dumps = r.dumps();
            ASSERT_EQ(dumps.size(), 2u);
            const std::string asked = frontMost(dumps[0], "gateQuestion").value()["text"];
            // rfind with position 0 can match only at the start, so this is a starts-with test;
            // the rest of the question is left open.
            EXPECT_EQ(asked.rfind(texts.pleaseType, 0), 0u) << asked;
            EXPECT_TRUE(shows(dumps[0], texts.forGrownUps));
            EXPECT_TRUE(shows(dumps[1], texts.resetQuestion));
            EXPECT_EQ(frontMost(dumps[1], "parentReset").value()["label"], texts.reset);
        }
    }
}

}  // namespace
}  // namespace lv::test::e2e
