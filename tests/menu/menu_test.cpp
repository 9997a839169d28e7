/*
 * Starts the app on prepared documents folders and checks the menu scene: which cards open, what a
 * press shows and plays, where a tap leads, and how a missing row, a damaged store or an
 * unwritable folder is met. Rows must be in the store before TestApp opens it; find then returns a
 * scene element as JSON, and takeNew hands over output not yet taken, so a first call drops the
 * start-up lines. Three case tables feed the parameterised tests, and kChain sets the card order
 * the lock cases rely on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"

namespace lv::test {
namespace {

const Json kWhiteLabel = Json::array({255, 255, 255, 255});
// Four channels with alpha last: a pressed label stays white and drops to 180 of 255, about 71
// percent opaque.
const Json kPressedLabel = Json::array({255, 255, 255, 180});

// The chain of buttons with the picture each shows unlocked and locked.
struct ChainButton {
    const char* id;
    const char* label;
    const char* unlocked;
    const char* locked;
    // Centre positions on the 1024 by 768 canvas. The five room cards stand at 10, 30, 50, 70 and
    // 90 percent of the width, for example 0.3 x 1024 = 307.2.
    double x;
    double y;
};
constexpr std::array<ChainButton, 6> kChain{{
    {"livingRoomButton", "Living Room", "Menu/livingroom.png", "", 102.4, 577},
    {"bedroomButton", "Bedroom", "Menu/bedroom.png", "Menu/bedroom_lock.png", 307.2, 577},
    {"bathroomButton", "Bathroom", "Menu/bathroom.png", "Menu/bathroom_lock.png", 512, 577},
    {"kitchenButton", "Kitchen", "Menu/kitchen.png", "Menu/kitchen_lock.png", 716.8, 577},
    {"gardenButton", "Garden", "Menu/garden.png", "Menu/garden_lock.png", 921.6, 577},
    {"quizButton", "Quiz", "Menu/quiz_button.png", "Menu/quiz_button_lock.png", 870.4, 320},
}};

// One store and the cards it should open. With freshInstall set, the rows are not used and the app
// starts on a folder with no prepared store.
struct LockCase {
    const char* name;
    bool freshInstall;
    Rows rows;
    std::array<bool, 6> unlocked;  // in chain order
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LockCase; without it a failure would print the raw bytes of the case.
void PrintTo(const LockCase& c, std::ostream* out) {
    *out << c.name;
}

class MenuLocks : public ::testing::TestWithParam<LockCase> {};

TEST_P(MenuLocks, EachButtonReadsOnlyTheRowBeforeIt) {
    const auto& c = GetParam();
    TempDir fresh;
    // Declared before the app so that the folder outlives it, and optional because a fresh install
    // must have no store.
    std::optional<PreparedStore> store;
    if (!c.freshInstall) store.emplace(c.rows);
    TestApp app({.dataDir = store ? store->dir.path() : fresh.path()});
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        auto button = app.find(kChain[i].id);
        ASSERT_TRUE(button) << kChain[i].id;
        EXPECT_EQ((*button)["image"], c.unlocked[i] ? kChain[i].unlocked : kChain[i].locked)
            << kChain[i].id;
        EXPECT_EQ((*button)["label"], kChain[i].label);
        EXPECT_EQ((*button)["color"], kWhiteLabel);
        EXPECT_EQ((*button)["x"], kChain[i].x);
        EXPECT_EQ((*button)["y"], kChain[i].y);
    }
}

const std::map<std::string, std::string> kAllFinished = {
    {"Living Hall", "6"}, {"Bedroom", "6"}, {"Bathroom", "6"}, {"Kitchen", "6"}, {"Garden", "6"}};

// Gives the Garden two rows, a finished one and then a later '0'. The later one counts, so the
// quiz card is locked again.
Rows allFinishedThenGardenAgain() {
    Rows rows = seededRows(kAllFinished);
    rows.emplace_back("Garden", "'0'");
    return rows;
}

// Bedroom 6 with Living Hall 0 opens the bathroom while the bedroom stays locked. With the Kitchen
// row missing, Bathroom 6 opens the kitchen and Garden 6 opens the quiz, but the garden stays
// locked. A quoted '6' is text in SQL and counts like the number.
INSTANTIATE_TEST_SUITE_P(
    Stores, MenuLocks,
    ::testing::Values(
        LockCase{"FreshInstall", true, {}, {true, false, false, false, false, false}},
        LockCase{"SeededNothingFinished", false, seededRows(), {1, 0, 0, 0, 0, 0}},
        LockCase{
            "LivingHallFinished", false, seededRows({{"Living Hall", "6"}}), {1, 1, 0, 0, 0, 0}},
        LockCase{
            "Bedroom6WithLivingHall0", false, seededRows({{"Bedroom", "6"}}), {1, 0, 1, 0, 0, 0}},
        LockCase{"AllFinished", false, seededRows(kAllFinished), {1, 1, 1, 1, 1, 1}},
        LockCase{"NewerGardenRowCounts", false, allFinishedThenGardenAgain(), {1, 1, 1, 1, 1, 0}},
        LockCase{
            "SixStoredAsTextCounts", false, seededRows({{"Kitchen", "'6'"}}), {1, 0, 0, 0, 1, 0}},
        LockCase{"MissingKitchenRowIsNotFinished",
                 false,
                 seededRows({{"Bathroom", "6"}, {"Garden", "6"}}, {"Kitchen"}),
                 {1, 0, 0, 1, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Menu, MissingRoomRowIsReportedAndLeavesTheFileAsItIs) {
    PreparedStore store(seededRows({}, {"Kitchen"}));
    // Read before the app starts, so that equal bytes later show the missing row was reported and
    // not filled in.
    const std::string before = fileBytes(store.db());
    TestApp app({.dataDir = store.dir.path()});
    EXPECT_TRUE(app.printed("data.db: no row for Kitchen; it counts as not finished"));
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_EQ(fileBytes(store.db()), before);
}

TEST(Menu, PressedLabelFadesOnlyOnUnlockedButtons) {
    TestApp app;
    app.cmd("down 102.4 577");
    auto living = app.find("livingRoomButton");
    EXPECT_EQ((*living)["image"], "Menu/livingroom_over.png");
    EXPECT_EQ((*living)["color"], kPressedLabel);
    // Leaving the card before the release cancels the press; otherwise the Living Hall would open
    // and the bedroom card would be gone.
    app.cmd("move 600 100");
    app.cmd("up 600 100");  // released outside: no action

    app.cmd("down 307.2 577");
    auto bedroom = app.find("bedroomButton");
    EXPECT_EQ((*bedroom)["image"], "Menu/bedroom_lock.png");
    EXPECT_EQ((*bedroom)["color"], kWhiteLabel);
    app.cmd("up 307.2 577");

    // The locked card answers with its knock and its line, and stays where it is.
    ASSERT_FALSE(app.events("sound").empty());
    EXPECT_EQ(app.events("sound")[0]["file"], "Sound/locked.mp3");
    EXPECT_EQ(app.scene(), "menu");
}

TEST(Menu, LockedButtonsAnswerOnlyWithSoundsAndGoNowhere) {
    TestApp app;
    app.takeNew();
    for (const auto& b : kChain) {
        // Tests the first character of the name, so a card without a locked picture is left out;
        // tapping it would change the scene.
        if (*b.locked) app.tapOn(b.id);
    }
    for (const auto& line : app.takeNew()) {
        if (line.contains("event")) {
            EXPECT_EQ(line["event"], "sound") << line.dump();
        }
    }
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_EQ(app.dump()["held"], Json::array());
}

struct EnterCase {
    const char* button;
    const char* scene;
};

void PrintTo(const EnterCase& c, std::ostream* out) {
    *out << c.button << " -> " << c.scene;
}

class MenuEnters : public ::testing::TestWithParam<EnterCase> {};

TEST_P(MenuEnters, ClickSoundThenStandardSceneChange) {
    PreparedStore store(seededRows(kAllFinished));
    TestApp app({.dataDir = store.dir.path()});
    app.takeNew();
    app.tapOn(GetParam().button);
    auto lines = app.takeNew();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], Json({{"t", 0}, {"event", "sound"}, {"file", "Sound/enterMenu.mp3"}}));
    // The sound comes first; the new scene's creation follows with its own lines and events.
    const Json created{{"t", 0}, {"event", "scene"}, {"name", GetParam().scene}};
    EXPECT_NE(std::find(lines.begin() + 1, lines.end(), created), lines.end());
    auto dump = app.dump();
    EXPECT_EQ(dump["scene"], GetParam().scene);
    EXPECT_EQ(dump["held"], Json::array({"menu"}));
}

INSTANTIATE_TEST_SUITE_P(Buttons, MenuEnters,
                         ::testing::Values(EnterCase{"livingRoomButton", "Living Hall"},
                                           EnterCase{"bedroomButton", "Bedroom"},
                                           EnterCase{"bathroomButton", "Bathroom"},
                                           EnterCase{"kitchenButton", "Kitchen"},
                                           EnterCase{"gardenButton", "Garden"},
                                           EnterCase{"quizButton", "quizNew"}),
                         [](const auto& info) { return std::string(info.param.button); });

// After two trips only the menu is held: the Living Hall visited first was dropped by the standard
// change back.
TEST(Menu, StandardSceneChangeDiscardsWhatWasHeld) {
    PreparedStore store(seededRows(kAllFinished));
    TestApp app({.dataDir = store.dir.path()});
    app.tapOn("Living Room");
    backToMenu(app);
    app.tapOn("Garden");
    EXPECT_EQ(app.dump()["held"], Json::array({"menu"}));
}

struct PlatformCase {
    const char* platform;
    bool facebookButton;
    bool printsNothing;
};

void PrintTo(const PlatformCase& c, std::ostream* out) {
    *out << '"' << c.platform << '"';
}

class MenuPlatforms : public ::testing::TestWithParam<PlatformCase> {};

TEST_P(MenuPlatforms, FacebookButtonOrNothingLine) {
    const auto& c = GetParam();
    TestApp app({.platform = c.platform});
    auto info = app.find("infoButton");
    ASSERT_TRUE(info);
    EXPECT_EQ((*info)["x"], 972.8);
    EXPECT_EQ((*info)["y"], 40);
    EXPECT_EQ((*info)["image"], "Menu/info_button.png");
    auto facebook = app.find("facebookButton");
    EXPECT_EQ(facebook.has_value(), c.facebookButton);
    if (facebook) {
        EXPECT_EQ((*facebook)["image"], "Menu/facebook_button.png");
        EXPECT_EQ((*facebook)["x"], 890.88);
        EXPECT_EQ((*facebook)["y"], 40);
        EXPECT_EQ((*facebook)["w"], 50);
        EXPECT_FALSE(facebook->contains("label"));
        app.cmd("down 890.88 40");
        // Unlike an unlocked room card, this button keeps its picture while pressed and plays no
        // sound.
        EXPECT_EQ((*app.find("facebookButton"))["image"], "Menu/facebook_button.png");
        app.cmd("up 890.88 40");
        app.cmd("gate-solve");
        EXPECT_EQ(app.scene(), "mainScreen");
        EXPECT_TRUE(app.events("sound").empty());
        EXPECT_EQ(app.dump()["held"], Json::array({"menu"}));
    }
    EXPECT_EQ(app.console(),
              c.printsNothing ? std::vector<std::string>{"Nothing"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, MenuPlatforms,
    ::testing::Values(PlatformCase{"iPhone OS", true, false}, PlatformCase{"Mac OS X", false, true},
                      PlatformCase{"Win", false, true}, PlatformCase{"Android", false, true},
                      PlatformCase{"Linux", false, false}, PlatformCase{"iphone os", false, false}),
    // Named by the platform without its spaces: "iphone os" is told from "iPhone OS" by case.
    [](const auto& info) {
        std::string name = info.param.platform;
        // GoogleTest allows only letters, digits and underscores in a case name, so the blanks
        // have to go.
        std::erase(name, ' ');
        return name;
    });

TEST(Menu, CloudDriftsOnceAcrossTheSkyOnEveryVisit) {
    TestApp app;
    // Times are absolute, and advance takes the difference. The centre moves 1000 units in 36000
    // ms, so it is at 0 after 18000 and at 1500 after 72000, where it stays: the drift does not
    // repeat.
    const std::pair<double, double> samples[] = {
        {0, -500}, {18000, 0}, {36000, 500}, {72000, 1500}, {90000, 1500}};
    double now = 0;
    for (const auto& [t, x] : samples) {
        app.advance(t - now);
        now = t;
        auto cloud = app.find("Menu/clouds_single.png");
        ASSERT_TRUE(cloud);
        EXPECT_EQ((*cloud)["x"], x) << "at " << t;
        EXPECT_EQ((*cloud)["y"], 125);
        EXPECT_EQ((*cloud)["w"], 1024);
        EXPECT_EQ((*cloud)["h"], 250);
    }
    app.tapOn("Living Room");
    backToMenu(app);
    // The drift counts from the creation of the scene, not from the app's clock, so a new visit
    // starts at the left again.
    EXPECT_EQ((*app.find("Menu/clouds_single.png"))["x"], -500);
    app.advance(36000);
    EXPECT_EQ((*app.find("Menu/clouds_single.png"))["x"], 500);
}

TEST(Menu, BackgroundFillsTheCanvasAndTheColourBehindIsSet) {
    TestApp app;
    auto dump = app.dump();
    EXPECT_EQ(dump["background"], Json::array({165, 191, 126}));
    const auto& first = dump["elements"][0];
    EXPECT_EQ(first["image"], "Menu/Mainmenu.png");
    EXPECT_EQ(first["x"], 512);
    EXPECT_EQ(first["y"], 384);
    EXPECT_EQ(first["w"], 1024);
    EXPECT_EQ(first["h"], 768);
    EXPECT_EQ(dump["elements"][1]["image"], "Menu/clouds_single.png");
}

// The menu is created twice here. Rows inserted a second time would be the newer ones and count,
// which would undo a child's progress.
TEST(Menu, SecondCreationInsertsNothing) {
    TestApp app;
    app.tapOn("Living Room");
    backToMenu(app);
    EXPECT_EQ(sceneRows(app.dataDir() + "/data.db"), freshInstallRows());
}

TEST(Menu, GarbageStoreStillOpensTheMenuAndIsKeptAside) {
    TempDir dir;
    const std::string garbage = "not a database at all, just some bytes\n";
    writeFile(dir.path() + "/data.db", garbage);
    TestApp app({.dataDir = dir.path()});
    EXPECT_EQ(app.scene(), "menu");
    ASSERT_FALSE(app.console().empty());
    EXPECT_NE(app.console()[0].find("data.db.damaged-"), std::string::npos);
    EXPECT_EQ((*app.find("bedroomButton"))["image"], "Menu/bedroom_lock.png");
    app.tapOn("Living Room");
    backToMenu(app);
    // The fresh store has its first menu: no second first run.
    app.advance(1000);
    // 1000 ms have passed since the return, well beyond the 500 ms at which a first run's tutorial
    // gives its reading.
    EXPECT_TRUE(tutorialElements(app).empty());
    EXPECT_EQ(sceneRows(dir.path() + "/data.db"), freshInstallRows());
    const auto copies = damagedCopies(dir.path());
    // One copy with the exact old bytes: the second menu set nothing further aside, and the
    // damaged data was kept unaltered.
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fileBytes(dir.path() + "/" + copies[0]), garbage);
}

TEST(Menu, DocumentsDirThatCannotBeWrittenStillOpensTheMenu) {
    TempDir dir;
    // A plain file in the place of the parent folder makes creating Documents fail whatever rights
    // the user has.
    writeFile(dir.path() + "/file", "x");
    TestApp app({.dataDir = dir.path() + "/file/Documents"});
    EXPECT_EQ(app.scene(), "menu");
    EXPECT_FALSE(app.console().empty());
    EXPECT_EQ((*app.find("livingRoomButton"))["image"], "Menu/livingroom.png");
}

}  // namespace
}  // namespace lv::test
