// The parent area: its switches act at once and hold after a restart, the reset goes back to a
// first run in the same file, an older store opens with everything on, and a run whose
// progress cannot be kept says so.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_starter.h"
#include "scenes/parents/grown_up_texts.h"
#include "tests/e2e/e2e_support.h"
#include "tests/menu/menu_support.h"
#include "tests/parents/gate_support.h"
#include "tests/progress/progress_db.h"
#include "tests/support/shipped_language.h"

namespace lv::test {
namespace {

class ParentArea : public ::testing::Test {
  protected:
    // A run on the same data.db, as the next start of the app.
    std::unique_ptr<TestApp> start(const std::string& platform = "Linux",
                                   const std::string& systemLanguage = "en_GB.UTF-8") {
        return std::make_unique<TestApp>(TestAppConfig{
            .platform = platform, .dataDir = store.dir.path(), .userLanguage = systemLanguage});
    }
    static void openArea(TestApp& app) {
        app.tapOn("infoButton");
        app.tapOn("parentButton");
        app.cmd("gate-solve");
        ASSERT_TRUE(app.find("parentMusic").has_value());
    }
    static void closeAreaAndPopUp(TestApp& app) {
        app.tapOn("parentClose");
        app.tapOn("closeButton");
    }
    static std::string image(TestApp& app, const std::string& id) {
        auto e = app.find(id);
        return e ? (*e)["image"].get<std::string>() : "<none>";
    }
    static std::vector<Json> withoutTime(std::vector<Json> events) {
        for (auto& e : events) e.erase("t");
        return events;
    }

    // Living Hall at 6 is what lets the tests tap Bedroom: with fresh rows the menu shows that
    // button locked.
    PreparedStore store{seededRows({{"Living Hall", "6"}})};
};

TEST_F(ParentArea, ShowsItsSwitchesOnAndItsTextsInTheSystemsLanguageNotTheChilds) {
    const std::pair<const char*, int> systems[] = {
        {"en_US.UTF-8", 3}, {"ms_MY.UTF-8", 4}, {"zh_CN.UTF-8", 5}};
    for (const auto& [system, language] : systems) {
        SCOPED_TRACE(system);
        // The child learns another language than the grown-up reads.
        execSql(store.db(), "UPDATE sceneData SET value=" + std::to_string(language % 3 + 3) +
                                " WHERE sceneName='languageValue'");
        auto app = start("Linux", system);
        openArea(*app);
        const GrownUpTexts& texts = grownUpTexts(shipped(language));
        for (const char* text :
             {texts.forGrownUps, texts.music, texts.sounds, texts.banner, texts.keepShape}) {
            EXPECT_TRUE(app->find(text).has_value()) << text;
        }
        EXPECT_EQ((*app->find("parentReset"))["label"], texts.reset);
        for (const char* id : {"parentMusic", "parentSounds", "parentBanner"}) {
            EXPECT_EQ(image(*app, id), "Menu/toggle_on.png") << id;
        }
        EXPECT_EQ(image(*app, "parentKeepShape"), "Menu/toggle_off.png");
        EXPECT_EQ(app->dump()["elements"].back()["id"], "parentReset");

        // Closing takes the whole area away and leaves the info pop-up as it was.
        const auto withPopUp = app->dump()["elements"].size() - 1 - 1 - 1 - 1 - 4 * 2 - 1 - 1;
        app->tapOn("parentClose");
        EXPECT_EQ(app->dump()["elements"].size(), withPopUp);
        EXPECT_FALSE(app->find("parentMusic").has_value());
        EXPECT_TRUE(app->find("otherButton").has_value());
    }
}

TEST_F(ParentArea, SaysSoWhileTheProgressCannotBeKept) {
    {
        auto app = start();
        openArea(*app);
        EXPECT_FALSE(app->find("parentNotSaved").has_value());
    }
    // A folder where data.db should be: the run keeps its progress in memory.
    TempDir dir;
    std::filesystem::create_directory(dir.path() + "/data.db");
    TestApp app(TestAppConfig{.platform = "Linux", .dataDir = dir.path()});
    openArea(app);
    const auto line = app.find("parentNotSaved");
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ((*line)["text"], grownUpTexts(shipped(3)).notSaved);
}

TEST_F(ParentArea, MusicOffIsHeardAtOnceAndHoldsAfterARestart) {
    auto app = start();
    ASSERT_EQ(app->events("music").size(), 1u);
    // An event that is not muted has no "muted" key at all, hence contains() rather than a
    // comparison with false.
    EXPECT_FALSE(app->events("music")[0].contains("muted"));
    openArea(*app);
    app->tapOn("parentMusic");
    EXPECT_EQ(image(*app, "parentMusic"), "Menu/toggle_off.png");
    ASSERT_EQ(app->events("music").size(), 2u);
    EXPECT_EQ(app->events("music")[1]["muted"], true);
    EXPECT_EQ(app->events("music")[1]["file"], "bgmusic.mp3");

    // The first run is still alive here, so the choice must have been stored by the tap itself and
    // not when the app ends.
    auto next = start();
    const auto music = withoutTime(next->events("music"));
    // One event, muted from the start: the music must not begin audibly and be silenced by a
    // second event.
    ASSERT_EQ(music.size(), 1u);
    EXPECT_EQ(music[0], Json::parse(R"({"event":"music","file":"bgmusic.mp3","channel":1,
        "volume":0.6,"loops":-1,"fadeIn":5000,"muted":true})"));
    openArea(*next);
    EXPECT_EQ(image(*next, "parentMusic"), "Menu/toggle_off.png");
    EXPECT_EQ(image(*next, "parentSounds"), "Menu/toggle_on.png");
    next->tapOn("parentMusic");
    EXPECT_FALSE(next->events("music").back().contains("muted"));
    // A third run shows that switching back on is stored as well.
    EXPECT_FALSE(start()->events("music")[0].contains("muted"));
}

TEST_F(ParentArea, SoundsOffSilenceClicksAndSpokenWordsAndHoldAfterARestart) {
    auto app = start();
    openArea(*app);
    app->tapOn("parentSounds");
    EXPECT_EQ(image(*app, "parentSounds"), "Menu/toggle_off.png");
    EXPECT_FALSE(app->events("music").back().contains("muted"));  // the music plays on
    closeAreaAndPopUp(*app);

    auto next = start();
    for (auto* run : {app.get(), next.get()}) {
        const auto before = run->events("sound").size();
        run->tapOn("Living Room");
        run->advance(3000);
        runLines(*run, e2e::tapObjects("Living Hall", {1}));
        const auto sounds = run->events("sound");
        // The click and the word; on the first visit the room's tutorial is read aloud too.
        ASSERT_EQ(sounds.size(), before + (run == app.get() ? 3 : 2));
        EXPECT_EQ(sounds[before]["file"], "Sound/enterMenu.mp3");
        for (std::size_t i = before; i < sounds.size(); ++i) {
            EXPECT_EQ(sounds[i]["muted"], true) << sounds[i].dump();
        }
        EXPECT_EQ(run->scene(), "Living Hall");
    }
}

TEST_F(ParentArea, BannerOffKeepsItOutOfEveryRoomUntilSwitchedOnAgain) {
    auto app = start();
    openArea(*app);
    app->tapOn("parentBanner");
    closeAreaAndPopUp(*app);
    app->tapOn("Living Room");
    app->advance(600);
    auto banners = app->events("banner");
    // The message is built only when the check fails, that is with at least one banner, so front()
    // never meets an empty list.
    EXPECT_TRUE(banners.empty()) << banners.front().dump();
    EXPECT_FALSE(app->find("adBanner").has_value());
    EXPECT_FALSE(app->find("houseBanner.png").has_value());
    app->tapOn("Menu");
    app->advance(600);

    auto next = start();
    next->tapOn("Bedroom");
    next->advance(600);
    // Other banner actions may occur after the restart; just "show" is ruled out.
    for (const auto& b : next->events("banner")) EXPECT_NE(b["action"], "show");
    backToMenu(*next);
    openArea(*next);
    EXPECT_EQ(image(*next, "parentBanner"), "Menu/toggle_off.png");
    next->tapOn("parentBanner");
    closeAreaAndPopUp(*next);
    next->tapOn("Bedroom");
    next->advance(600);
    // The list also holds events of the earlier visit, so the last one tells what the switch did.
    EXPECT_EQ(next->events("banner").back()["action"], "show");
}

// Off unless chosen: switched on, the app asks its backend to keep the pictures' shape at once,
// and so does every start after, until it is switched off again; the other switches stay on.
TEST_F(ParentArea, KeepingThePicturesShapeActsAtOnceAndHoldsAfterARestart) {
    auto app = start();
    EXPECT_FALSE(app->headless().engine().keepsShape());
    openArea(*app);
    EXPECT_EQ(image(*app, "parentKeepShape"), "Menu/toggle_off.png");
    app->tapOn("parentKeepShape");
    EXPECT_EQ(image(*app, "parentKeepShape"), "Menu/toggle_on.png");
    EXPECT_TRUE(app->headless().engine().keepsShape());
    EXPECT_EQ(countRows(store.db(), "parentChoices"), 4);
    closeAreaAndPopUp(*app);

    auto next = start();
    EXPECT_TRUE(next->headless().engine().keepsShape());
    EXPECT_FALSE(next->events("music")[0].contains("muted"));
    openArea(*next);
    EXPECT_EQ(image(*next, "parentKeepShape"), "Menu/toggle_on.png");
    for (const char* id : {"parentMusic", "parentSounds", "parentBanner"}) {
        EXPECT_EQ(image(*next, id), "Menu/toggle_on.png") << id;
    }
    next->tapOn("parentKeepShape");
    EXPECT_FALSE(next->headless().engine().keepsShape());
    EXPECT_FALSE(start()->headless().engine().keepsShape());
    // Off again, the table holds the rows it held before the switch existed.
    EXPECT_EQ(countRows(store.db(), "parentChoices"), 3);
}

TEST_F(ParentArea, CancelledResetChangesNothing) {
    auto app = start();
    openArea(*app);
    // Taken with the area already open, so whatever the start wrote is included and a later
    // difference can come only from the cancelled reset.
    const auto rows = sceneRows(store.db());
    app->tapOn("parentReset");
    ASSERT_TRUE(app->find("resetConfirm").has_value());
    EXPECT_EQ((*app->find("resetCancel"))["label"], "Cancel");
    // The switches beneath the question take no touch.
    const auto music = *app->find("parentMusic");
    // Tapped by position, so the touch lands on the question in front; had it gone through, the
    // image would turn to toggle_off.
    app->tap(music["x"], music["y"]);
    EXPECT_EQ(image(*app, "parentMusic"), "Menu/toggle_on.png");
    app->tapOn("resetCancel");
    EXPECT_FALSE(app->find("resetConfirm").has_value());
    EXPECT_TRUE(app->find("parentReset").has_value());
    EXPECT_EQ(sceneRows(store.db()), rows);
    // The one scene event is from the start; a reset would have added another for the rebuilt
    // menu.
    EXPECT_EQ(app->events("scene").size(), 1u);
}

TEST_F(ParentArea, ResetGoesBackToAFirstRunKeepingTheFileAndTheChoices) {
    execSql(store.db(),
            "UPDATE sceneData SET value=6 WHERE sceneName IN ('Bedroom','Bathroom','Kitchen',"
            "'Garden'); UPDATE sceneData SET value=5 WHERE sceneName='languageValue';"
            "INSERT INTO sceneData VALUES (NULL, 'scenetutorial','1');");
    auto app = start("iPhone OS", "zh_TW.UTF-8");
    // A room left for the menu stays held behind it until the reset.
    app->tapOn("Living Room");
    app->advance(600);
    app->tapOn("Menu");
    app->advance(600);
    ASSERT_EQ(app->dump()["held"], Json::array({"Living Hall"}));
    EXPECT_EQ(image(*app, "quizButton"), "Menu/quiz_button.png");
    openArea(*app);
    app->tapOn("parentMusic");
    app->tapOn("parentReset");
    EXPECT_TRUE(app->find(grownUpTexts(shipped(5)).resetQuestion).has_value());
    app->takeNew();
    app->tapOn("resetConfirm");

    // The menu is built afresh at once, as on a first run.
    const auto lines = app->takeNew();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().value("event", ""), "scene");
    EXPECT_EQ(lines.back().value("name", ""), "menu");
    EXPECT_EQ(sceneRows(store.db()), freshInstallRows());
    auto d = app->dump();
    EXPECT_EQ(d["scene"], "menu");
    EXPECT_EQ(d["held"], Json::array());
    EXPECT_FALSE(app->find("parentReset").has_value());
    EXPECT_FALSE(app->find("Menu/pop_up.png").has_value());
    EXPECT_EQ(image(*app, "bedroomButton"), "Menu/bedroom_lock.png");
    EXPECT_EQ(image(*app, "quizButton"), "Menu/quiz_button_lock.png");
    app->advance(1000);
    EXPECT_EQ(tutorialElements(*app).size(), 6u);

    // The grown-ups' choice stays: the next start is muted, in English, with the room tutorial.
    auto next = start();
    EXPECT_EQ(next->events("music")[0]["muted"], true);
    EXPECT_TRUE(tutorialElements(*next).empty());
    next->tapOn("Living Room");
    next->advance(2500);
    EXPECT_TRUE(next->printed("Language VALUE ==== ON CREATE SCENE3"));
    EXPECT_TRUE(next->find("Menu/Scene_tutorial.png").has_value());
}

// A store from before the parent area: no table of choices, everything on, nothing said.
TEST_F(ParentArea, AnOlderStoreOpensWithEverythingOn) {
    ASSERT_EQ(tableSql(store.db(), "parentChoices"), "");
    auto app = start();
    EXPECT_FALSE(app->events("music")[0].contains("muted"));
    app->tapOn("Living Room");
    app->advance(600);
    EXPECT_FALSE(app->events("sound")[0].contains("muted"));
    EXPECT_EQ(app->events("banner").back()["action"], "show");
    // Comparing the whole console rules out any warning about the absent table.
    EXPECT_EQ(app->console(), std::vector<std::string>{"Language VALUE ==== ON CREATE SCENE3"});
    // Reading the choices must not create the table.
    EXPECT_EQ(tableSql(store.db(), "parentChoices"), "");
}

// A run muted as a whole (the command line's --mute) starts muted and stays so whatever the
// switches say, and leaves the stored choices as the grown-ups set them.
TEST_F(ParentArea, ARunMutedAsAWholeStaysMutedAndKeepsTheStoredChoices) {
    std::ostringstream out;
    Options options;
    options.dataDir = store.dir.path();
    TempDir temp;
    options.tempDir = temp.path();
    options.assets = LUMAVOC_SOURCE_DIR "/assets";
    HeadlessApp run(options, out);
    // Muting is set before the start because the very first music event is already expected to be
    // muted.
    run.start(
        makeAppStarter({.beforeStart = [](App& app) { app.context().muting.muteThisRun(); }}));
    // parentMusic is tapped twice, off and on again, so the stored choice ends as on while the run
    // stays muted.
    for (const char* line :
         {"tap-on infoButton", "tap-on parentButton", "gate-solve", "tap-on parentMusic",
          "tap-on parentMusic", "tap-on parentClose", "tap-on closeButton", "tap-on Living Room"}) {
        run.run(line);
    }
    EXPECT_FALSE(run.hadError()) << out.str();
    std::istringstream lines(out.str());
    int music = 0, sounds = 0;
    for (std::string line; std::getline(lines, line);) {
        const auto l = Json::parse(line);
        const std::string event = l.value("event", "");
        if (event != "music" && event != "sound") continue;
        // The conditional yields the counter itself, so the increment reaches music or sounds
        // directly.
        ++(event == "music" ? music : sounds);
        EXPECT_EQ(l["muted"], true) << line;
    }
    // Still one event after two taps on the switch, as neither changed what is heard. The counts
    // also keep the loop from passing on output without such events.
    EXPECT_EQ(music, 1);
    EXPECT_EQ(sounds, 1);
    // A run without muteThisRun plays aloud, so the muting was never stored.
    EXPECT_FALSE(start()->events("music")[0].contains("muted"));
}

}  // namespace
}  // namespace lv::test
