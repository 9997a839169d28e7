/*
 * Runs the app with small scripts and checks the menu from outside: which rooms are locked, what a
 * tap plays or opens, when the tutorial comes and goes, and how a damaged or unwritable store is
 * met. A test puts rows in the store or leaves it absent, hands run() a script and a platform
 * name, then reads the status, events, console lines and dumps. Time is in milliseconds and moves
 * with the script's waits. Runs inside one test share the same data.db, so their order matters: an
 * earlier run may seed what a later one finds.
 */
#include <sys/stat.h>

#include <filesystem>

#include "tests/e2e/e2e_support.h"

namespace lv::test::e2e {
namespace {

using MenuFlow = E2E;

const std::vector<std::string> kRoomLabels = {"Living Room", "Bedroom", "Bathroom", "Kitchen",
                                              "Garden"};

// The picture each menu button shows for a given lock state.
std::string menuPicture(const std::string& label, bool locked) {
    // Searched with at(), which throws std::out_of_range for an unlisted label, so a new menu
    // button needs its entry here first. "Quiz" gives Menu/quiz_button_lock.png when locked and
    // Menu/quiz_button.png when open.
    static const std::map<std::string, std::string> stem = {
        {"Living Room", "livingroom"}, {"Bedroom", "bedroom"}, {"Bathroom", "bathroom"},
        {"Kitchen", "kitchen"},        {"Garden", "garden"},   {"Quiz", "quiz_button"}};
    return "Menu/" + stem.at(label) + (locked ? "_lock" : "") + ".png";
}

// Checks just the labels it is given, so a test may name a few buttons and leave the others out.
// The ASSERT ends this helper, not the calling test: after a missing button the remaining labels
// go unchecked while the test carries on.
void expectLocks(const Json& dump, const std::map<std::string, bool>& locked) {
    for (const auto& [label, isLocked] : locked) {
        auto button = frontMost(dump, label);
        ASSERT_TRUE(button) << label;
        EXPECT_EQ((*button)["image"], menuPicture(label, isLocked)) << label;
    }
}

TEST_F(MenuFlow, EmptyScriptPrintsTheFourStartUpLinesAtTimeZero) {
    // Both platforms use one data directory, so the second pass starts on the store the first pass
    // left; the four lines have to be the same either way.
    for (const char* platform : {"iPhone OS", "Linux"}) {
        auto r = run("", platform);
        EXPECT_EQ(r.status(), 0) << platform;
        ASSERT_EQ(r.result.lines.size(), 4u) << platform << "\n" << r.raw();
        EXPECT_EQ(r.result.lines[0], Json::parse(R"({"t":0,"event":"statusBar","hidden":true})"));
        EXPECT_EQ(r.result.lines[1],
                  Json::parse(R"({"t":0,"event":"music","file":"bgmusic.mp3","channel":1,
                                  "volume":0.6,"loops":-1,"fadeIn":5000})"));
        EXPECT_EQ(r.result.lines[2], Json::parse(R"({"t":0,"event":"scene","name":"menu"})"));
        EXPECT_EQ(r.result.lines[3], Json::parse(R"({"t":0,"event":"idleTimer","enabled":false})"));
    }
}

TEST_F(MenuFlow, NothingIsPrintedOnTheThreeOtherKnownPlatforms) {
    for (const char* platform : {"Mac OS X", "Win", "Android"}) {
        auto r = run("dump\n", platform);
        EXPECT_EQ(r.console(), std::vector<std::string>{"Nothing"}) << platform;
        EXPECT_FALSE(shows(r.lastDump(), "facebookButton")) << platform;
        EXPECT_FALSE(shows(r.lastDump(), "Menu/facebook_button.png")) << platform;
    }
    auto iphone = run("dump\n", "iPhone OS");
    EXPECT_TRUE(iphone.console().empty());
    auto fb = frontMost(iphone.lastDump(), "Menu/facebook_button.png");
    ASSERT_TRUE(fb);
    EXPECT_EQ((*fb)["x"], 890.88);
    EXPECT_EQ((*fb)["y"], 40);
}

TEST_F(MenuFlow, FreshInstallSeedsTextRowsAndOpensOnlyTheLivingRoom) {
    auto r = run("dump\n", "iPhone OS");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    for (const auto& row : sceneRows(db())) EXPECT_EQ(row.type, "text") << row.name;
    EXPECT_EQ(countRows(db(), "facebookData"), 0);
    expectLocks(r.lastDump(), {{"Living Room", false},
                               {"Bedroom", true},
                               {"Bathroom", true},
                               {"Kitchen", true},
                               {"Garden", true},
                               {"Quiz", true}});
    EXPECT_EQ(r.lastDump()["background"], Json::parse("[165,191,126]"));
}

// The tutorial belongs to the first start, not to each visit to the menu. Leaving at 0 ms means it
// has not appeared yet, and 1000 ms back in the menu is longer than the 900 ms it needs to be
// fully shown, so its absence is not a matter of looking too early.
TEST_F(MenuFlow, SecondMenuCreationInsertsNothingAndShowsNoTutorial) {
    // Same run: into the Living Hall at once, back to the menu, wait past 900 ms.
    auto same = run("tap-on Living Room\nwait 600\ntap-on Menu\nwait 1000\ndump\n");
    ASSERT_EQ(same.status(), 0) << same.raw();
    EXPECT_EQ(same.lastDump()["scene"], "menu");
    EXPECT_FALSE(shows(same.lastDump(), "Menu/Mainmenu_tutorial.png"));
    auto rows = sceneRows(db());
    // The visit to the room may add rows of its own, so only the first seven are held against the
    // fresh install; the size check keeps begin() + 7 inside the vector.
    ASSERT_GE(rows.size(), 7u);
    EXPECT_EQ(std::vector<SceneRow>(rows.begin(), rows.begin() + 7), freshInstallRows());
    // A later run.
    auto later = run("wait 1000\ndump\n");
    EXPECT_FALSE(shows(later.lastDump(), "Menu/Mainmenu_tutorial.png"));
    EXPECT_EQ(sceneRows(db()), rows);
}

TEST_F(MenuFlow, EachLockReadsOnlyTheRowBeforeIt) {
    // Bedroom's own 6 does not open Bedroom, because the row before it, Living Hall, is 0; the
    // same 6 does open Bathroom. A lock that asked for all earlier rooms would show Bathroom
    // locked here.
    store({{"Bedroom", "6"}, {"Living Hall", "0"}});
    auto r = run("dump\ntap-on Bedroom\nwait 600\ndump\n");
    expectLocks(r.dumpAt(0), {{"Living Room", false},
                              {"Bedroom", true},
                              {"Bathroom", false},
                              {"Kitchen", true},
                              {"Garden", true},
                              {"Quiz", true}});
    // The locked button answers where it is: its own knock and the room to finish first, and
    // no scene change.
    ASSERT_EQ(r.events("sound").size(), 2u) << r.raw();
    EXPECT_EQ(r.events("sound")[0]["file"], "Sound/locked.mp3");
    EXPECT_EQ(r.events("sound")[1]["file"], "Sound/prompts/finish-living-hall-en.mp3");
    EXPECT_EQ(r.events("scene").size(), 1u);
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    EXPECT_EQ(frontMost(r.lastDump(), "Bedroom").value()["color"],
              Json::parse("[255,255,255,255]"));
}

TEST_F(MenuFlow, NewestRowOfANameCounts) {
    store({{"Living Hall", "6"},
           {"Bedroom", "6"},
           {"Bathroom", "6"},
           {"Kitchen", "6"},
           {"Garden", "6"}});
    // A second Garden row, added after the 6 that was stored. The quiz has to follow this later 0;
    // Garden itself stays open because its lock looks at Kitchen.
    execSql(db(), "INSERT INTO sceneData VALUES (NULL,'Garden','0');");
    auto r = run("dump\n");
    expectLocks(r.lastDump(), {{"Garden", false}, {"Quiz", true}});
}

TEST_F(MenuFlow, UnlockedButtonsClickAndGoByTheStandardChange) {
    store({{"Living Hall", "6"},
           {"Bedroom", "6"},
           {"Bathroom", "6"},
           {"Kitchen", "6"},
           {"Garden", "6"}});
    const std::map<std::string, std::string> target = {
        {"Living Room", "Living Hall"}, {"Bedroom", "Bedroom"}, {"Bathroom", "Bathroom"},
        {"Kitchen", "Kitchen"},         {"Garden", "Garden"},   {"Quiz", "quizNew"}};
    for (const auto& [label, scene] : target) {
        auto r = run("tap-on " + label + "\ndump\n");
        ASSERT_EQ(r.events("sound").size(), 1u) << label;
        EXPECT_EQ(r.events("sound")[0]["file"], "Sound/enterMenu.mp3");
        EXPECT_EQ(r.lastDump()["scene"], scene) << label;
        // The dump follows the tap with no wait, so the change has only just begun: the new scene
        // is current while the menu is still held.
        EXPECT_EQ(r.lastDump()["held"], Json::parse(R"(["menu"])")) << label;
    }
}

TEST_F(MenuFlow, RealCoordinatesReachTheRoomButtons) {
    // The Living Room button's picture spans x 0..204.9, y 381.25..772.75.
    auto r = run("tap 20 760\ndump\n");
    EXPECT_EQ(r.lastDump()["scene"], "Living Hall");
}

TEST_F(MenuFlow, GarbageStoreIsKeptAsideAndTheFreshStoreSavesFromThenOn) {
    const std::string garbage = "this is not a database\n" + std::string(2000, '\x01');
    writeFile(db(), garbage);
    // The first dump is at 1000 ms, when the first-run tutorial should be up. The taps then finish
    // the Living Hall, and the later run depends on that progress having been saved.
    auto r = run("wait 1000\ndump\ntap-on Living Room\nwait 2500\n" +
                 tapObjects("Living Hall", {1, 2, 3, 4, 6}) + "dump\n");
    EXPECT_EQ(r.status(), 0) << r.raw();
    const auto copies = damagedCopies(data.path());
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fileBytes(data.path() + "/" + copies[0]), garbage);
    std::vector<std::string> aboutTheStore;
    for (const auto& line : r.console()) {
        if (line.find("data.db") != std::string::npos) aboutTheStore.push_back(line);
    }
    ASSERT_EQ(aboutTheStore.size(), 1u) << r.raw();
    EXPECT_NE(aboutTheStore[0].find(copies[0]), std::string::npos) << aboutTheStore[0];
    EXPECT_EQ(r.dumpAt(1000)["scene"], "menu");
    EXPECT_TRUE(shows(r.dumpAt(1000), "Menu/Mainmenu_tutorial.png"));
    EXPECT_EQ(r.lastDump()["scene"], "Living Hall");

    // The next start is no first run: the Living Hall stays finished.
    auto next = run("wait 1000\ndump\n");
    EXPECT_EQ(next.console(), std::vector<std::string>{});
    EXPECT_FALSE(shows(next.lastDump(), "Menu/Mainmenu_tutorial.png"));
    EXPECT_EQ(frontMost(next.lastDump(), "bedroomButton").value()["image"], "Menu/bedroom.png");
    EXPECT_EQ(damagedCopies(data.path()), copies);
}

TEST_F(MenuFlow, ReadOnlyDocumentsDirectoryStillOpensTheMenu) {
    // Mode bits do not bind root, so under root data.db could be created and the test would prove
    // nothing.
    if (geteuid() == 0) GTEST_SKIP() << "root ignores directory permissions";
    chmod(data.path().c_str(), 0555);
    auto r = run("wait 1000\ndump\n");
    // Write permission comes back before the checks, so the directory can be cleared again
    // whatever they find.
    chmod(data.path().c_str(), 0755);
    EXPECT_EQ(r.status(), 0);
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    EXPECT_FALSE(std::filesystem::exists(db()));
    EXPECT_FALSE(r.console().empty());
}

TEST_F(MenuFlow, MissingRoomRowReadsAsNotFinished) {
    // Bedroom has no row at all. It is still open through Living Hall's 6, while Bathroom, which
    // looks at the missing row, has to be locked. The 6 is the one value here without inner
    // quotes, so an unquoted value has to count as finished too.
    writeStore(db(), {{"menu", "'1'"},
                      {"Bathroom", "'0'"},
                      {"Kitchen", "'0'"},
                      {"Living Hall", "6"},
                      {"Garden", "'0'"},
                      {"languageValue", "'3'"}});
    const auto before = fileBytes(db());
    auto r = run("dump\ntap-on Bedroom\nwait 1000\ndump\n");
    EXPECT_EQ(r.status(), 0) << r.raw();
    expectLocks(r.dumpAt(0), {{"Bedroom", false}, {"Bathroom", true}});
    EXPECT_EQ(r.lastDump()["scene"], "Bedroom");
    EXPECT_EQ(fileBytes(db()), before);
}

TEST_F(MenuFlow, TutorialTimingsAndRemovalAtFirstContact) {
    // Dumps at 499, 499 + 401 = 900 and 900 + 9500 = 10400 ms: before the overlay, fully shown,
    // and over.
    auto r = run("wait 499\ndump\nwait 401\ndump\nwait 9500\ndump\n");
    EXPECT_FALSE(shows(r.dumpAt(499), "Menu/Mainmenu_tutorial.png"));
    const auto full = r.dumpAt(900);
    for (const char* element : {"Menu/Mainmenu_tutorial.png", "Menu/arrow.png", "Menu/circle.png",
                                "Try to finish Living room scene to unlock the other scene.",
                                "Info Button", "Tap to skip"}) {
        auto e = frontMost(full, element);
        ASSERT_TRUE(e) << element;
        EXPECT_EQ((*e)["alpha"], 1) << element;
        auto gone = frontMost(r.dumpAt(10400), element);
        EXPECT_TRUE(!gone || (*gone)["alpha"] == 0) << element;
    }
    // A touch that only begins removes the overlay; the button beneath still acts on release.
    auto touch = run("wait 3000\ndown 102 600\ndump\nup 102 600\ndump\n");
    EXPECT_FALSE(shows(touch.dumpAt(3000), "Menu/Mainmenu_tutorial.png"));
    EXPECT_FALSE(shows(touch.dumpAt(3000), "Tap to skip"));
}

TEST_F(MenuFlow, TapOnLivingRoomWorksThroughTheTutorial) {
    auto r = run("wait 950\ntap-on Living Room\ndump\n");
    EXPECT_EQ(r.lastDump()["scene"], "Living Hall");
}

TEST_F(MenuFlow, InfoPopUpAndOtherAppsByPlatform) {
    for (const char* platform : {"Mac OS X", "Win", "iPhone OS", "Android", "Plan 9"}) {
        // The parental gate stands in front of every page there is to open.
        const bool page = std::string(platform) != "Plan 9";
        // On "Plan 9" no page opens and no gate comes up. A gate-solve without a gate ends the run
        // with status 2, so the command is left out there to keep the status at 0.
        auto r =
            run(std::string("wait 20000\ntap-on infoButton\ndump\ntap-on otherButton\n") +
                    (page ? "gate-solve\n" : "") + "dump\ntap-on Menu/close_button.png\ndump\n",
                platform);
        EXPECT_EQ(r.status(), 0) << platform << r.raw();
        // No wait separates the three dumps, so all have t = 20000 and can be told apart only by
        // position, not by dumpAt().
        const auto open = r.dumps().at(0);
        for (const char* element : {"Menu/pop_up.png", "Menu/close_button.png", "quorvixLogo.png",
                                    "Version: 1.0", "Other apps by Quorvix"}) {
            EXPECT_TRUE(shows(open, element)) << element;
        }
        EXPECT_EQ(r.events("url").size(), std::string(platform) == "Plan 9" ? 0u : 1u) << platform;
        EXPECT_TRUE(shows(r.dumps().at(1), "Menu/pop_up.png"));  // stays open
        EXPECT_FALSE(shows(r.dumps().at(2), "Menu/pop_up.png"));
        EXPECT_FALSE(shows(r.dumps().at(2), "otherButton"));
    }
}

TEST_F(MenuFlow, CloudDriftsOnceIn72Seconds) {
    auto r = run("dump\nwait 36000\ndump\nwait 36000\ndump\nwait 5000\ndump\n");
    auto cloudX = [&](double t) {
        return frontMost(r.dumpAt(t), "Menu/clouds_single.png").value()["x"].get<double>();
    };
    // From -500 to 1500 is 2000 units in 72000 ms, so a steady drift is at -500 + 1000 = 500
    // halfway. Five seconds after the end the cloud has to stay at 1500 and not start over.
    EXPECT_EQ(cloudX(0), -500);
    EXPECT_EQ(cloudX(36000), 500);
    EXPECT_EQ(cloudX(72000), 1500);
    EXPECT_EQ(cloudX(77000), 1500);
}

TEST_F(MenuFlow, ALockedCardWigglesAndNamesTheRoomToFinishFirstInTheChildsLanguage) {
    struct Case {
        const char* label;
        const char* stored;  // languageValue
        const char* line;
    };
    const Case cases[] = {
        {"Bedroom", "3", "Sound/prompts/finish-living-hall-en.mp3"},
        {"Bathroom", "4", "Sound/prompts/finish-bedroom-my.mp3"},
        {"Kitchen", "5", "Sound/prompts/finish-bathroom-cn.mp3"},
        {"Garden", "3", "Sound/prompts/finish-kitchen-en.mp3"},
        {"Quiz", "5", "Sound/prompts/finish-garden-cn.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store({{"languageValue", c.stored}});
        auto r =
            run("wait 1000\ntap-on " + std::string(c.label) + "\nwait 40\ndump\nwait 1000\ndump\n");
        ASSERT_EQ(r.status(), 0) << r.raw();
        std::vector<std::string> sounds;
        // Takes the sounds of the whole run. Two at 1000 ms and nothing else also means that no
        // tutorial was read aloud earlier: a store that exists already is no first run.
        for (const auto& s : r.events("sound")) {
            EXPECT_EQ(s["t"], 1000);
            sounds.push_back(s["file"]);
        }
        EXPECT_EQ(sounds, (std::vector<std::string>{"Sound/locked.mp3", c.line}));
        EXPECT_EQ(r.events("scene").size(), 1u);
        // 40 ms after the tap the card has to be in mid-shake; 1000 ms later it has to be upright
        // again.
        const auto shaking = frontMost(r.dumps().at(0), c.label);
        ASSERT_TRUE(shaking);
        EXPECT_NE((*shaking)["rotation"], 0);
        EXPECT_EQ((*shaking)["image"], menuPicture(c.label, true));
        EXPECT_EQ(frontMost(r.lastDump(), c.label).value()["rotation"], 0);
        EXPECT_EQ(r.lastDump()["scene"], "menu");
    }
}

}  // namespace
}  // namespace lv::test::e2e
