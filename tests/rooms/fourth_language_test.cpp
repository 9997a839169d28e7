// A language is data and one row of the table: a made-up fourth one, from fixture files, runs
// through the rooms, the store and the grown-ups' texts with no other change to the app.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scenes/common/app_context.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/progress_texts.h"
#include "tests/rooms/fourth_language.h"
#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

constexpr double kReady = 2700;

// The house's word lists with the Living Hall's replaced by the fixture's, which has the fourth
// field, and its voice file beside it.
struct FourthLanguageAssets : RoomAssets {
    FourthLanguageAssets() {
        const fs::path from = fs::path(kFourthLanguageAssets) / "Living Hall";
        std::ifstream list(from / "data.xml", std::ios::binary);
        std::ostringstream text;
        text << list.rdbuf();
        write("Living Hall", text.str());
        fs::copy_file(from / "Zabinet-zz.mp3", fs::path(path()) / "Living Hall" / "Zabinet-zz.mp3");
    }
};

TEST(FourthLanguage, TheLanguageButtonCyclesThroughFourAndTheStoreKeepsEach) {
    FourthLanguageAssets assets;
    RoomApp app(assets, "Linux", &fourLanguages());
    app.enter("Living Hall");
    app.advanceTo(kReady);
    app.tapObject(1);  // also takes the tutorial away
    struct Step {
        int stored;
        const char* name;
        const char* cabinet;
        const char* sound;
    };
    const Step steps[] = {{4, "Malay", "Kabinet", "Living Hall/Kabinet-my.mp3"},
                          {5, "Chinese", "柜子", "Living Hall/柜子-cn.mp3"},
                          {6, "Zedish", "Zabinet", "Living Hall/Zabinet-zz.mp3"},
                          {3, "English", "Cabinet", "Living Hall/Cabinet-en.mp3"}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        app.tapLanguage();
        EXPECT_EQ(app.stored("languageValue"), s.stored);
        EXPECT_EQ(app.element("languageButton")["label"], s.name);
        EXPECT_EQ(app.element("wordLabel2")["text"], s.cabinet);
        app.advance(600);
        app.tapObject(2);
        EXPECT_EQ(app.soundFiles().back(), s.sound);
    }
}

TEST(FourthLanguage, ARoomOpensInTheStoredFourthAndAListWithoutItsFieldSaysSo) {
    FourthLanguageAssets assets;
    RoomApp app(assets, "Linux", &fourLanguages());
    app.storeLanguage(zedish().storedValue);
    app.enter("Living Hall");
    EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE6"));
    EXPECT_EQ(app.element("languageButton")["label"], "Zedish");
    EXPECT_EQ(app.element("wordLabel4")["text"], "Zamp");
    // The other rooms' lists stop at field 7: their words in the fourth language are missing,
    // and the room says so, as for any language.
    app.tapOn("menuButton");
    app.advance(1000);
    app.enter("Bedroom");
    EXPECT_TRUE(app.printed("Bedroom/data.xml: item 1 has no Zedish word (field 8)"));
    EXPECT_EQ(app.element("wordLabel1")["text"], "");
}

TEST(FourthLanguage, TheShippedAppReadsTheFourthsStoredValueAsUnknown) {
    FourthLanguageAssets assets;
    TempDir data;
    {
        TestApp four(
            {.dataDir = data.path(), .assets = assets.path(), .languages = &fourLanguages()});
        auto store = four.context().openProgress();
        store->createTables();
        store->seed();
        store->writeLanguage(zedish().storedValue);
    }
    TestApp shipped({.dataDir = data.path(), .assets = assets.path()});
    shipped.context().standardSceneChange("Living Hall");
    shipped.advance(0);
    EXPECT_TRUE(
        shipped.printed("Living Hall: stored language 6 is not 3, 4 or 5; showing English"));
    EXPECT_EQ((*shipped.find("languageButton"))["label"], "English");
    EXPECT_EQ(shipped.context().openProgress()->readValue("languageValue"), 6);
}

TEST(FourthLanguage, GrownUpsWhoseSystemSaysItReadItsTexts) {
    FourthLanguageAssets assets;
    // The second is how the browser names its languages: a list, the first with texts wins.
    for (const char* system : {"zz_ZZ.UTF-8", "fr_FR:zz_ZZ:ms_MY"}) {
        TestApp other(
            {.assets = assets.path(), .userLanguage = system, .languages = &fourLanguages()});
        EXPECT_EQ(&grownUpLanguage(other.context()), &zedish()) << system;
    }
    TestApp app(
        {.assets = assets.path(), .userLanguage = "zz_ZZ.UTF-8", .languages = &fourLanguages()});
    const Language& grownUp = grownUpLanguage(app.context());
    EXPECT_EQ(&grownUp, &zedish());
    EXPECT_EQ(gateQuestion(347, grownUp), "Zlease zype zee-3 zee-4 zee-7");
    const ProgressTexts& texts = progressTexts(grownUp);
    EXPECT_STREQ(languageName(texts, zedish()), "Zedish");
    EXPECT_STREQ(languageName(texts, fourLanguages().first()), "Zenglish");
    // A shipped language's texts know no fourth: they show its own name.
    EXPECT_STREQ(languageName(progressTexts(fourLanguages().first()), zedish()), "Zedish");
}

}  // namespace
}  // namespace lv::test
