// Writes that data.db does not take after a good open (here: another connection holds the write
// lock, as a second copy of the app would; the disk-full case runs end to end): the run keeps
// them, every connection shows them, and the next write that goes through takes them all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"
#include "tests/progress/store_fixture.h"

namespace lv::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kKept = "progress is kept in memory";
constexpr const char* kWritten = "written to the file now";

// Holds the write lock of a database until released: readers go on, writers get "busy".
class WriteLock {
  public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() { release(); }
    void release() {
        sqlite3_close(db_);  // rolls back
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(ProgressStoreTest, ChangesTheFileDoesNotTakeAreShownEverywhereAndWrittenTogetherLater) {
    open()->seed();
    WriteLock lock(db());
    {
        auto room = open();  // a room left and discarded before anything reaches the file
        room->markFinished("Living Hall");
        room->writeLanguage(4);
        room->writeLanguage(5);
        room->insertTutorialMarker();
    }
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    ASSERT_EQ(console.lines.size(), 1u) << "one line, however many writes wait";
    EXPECT_THAT(console.lines[0], HasSubstr(kKept));

    auto menu = open();
    EXPECT_FALSE(menu->inMemory());
    EXPECT_TRUE(roomFinished(*menu, "Living Hall", console));
    EXPECT_EQ(menu->readValue("languageValue"), 5);
    EXPECT_TRUE(menu->hasRow("scenetutorial"));
    EXPECT_EQ(console.lines.size(), 1u);

    lock.release();
    open()->markFinished("Bedroom");  // the next write takes everything that waited
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[2], (SceneRow{3, "Bedroom", "6", "integer"}));
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "5", "integer"}));
    EXPECT_EQ(rows[7], (SceneRow{8, "scenetutorial", "1", "text"}));
    EXPECT_EQ(linesAbout(kWritten), 1);

    // From here the file is read again: a change made to it by another program shows.
    execSql(db(), "UPDATE sceneData SET value=3 WHERE sceneName='languageValue'");
    EXPECT_EQ(menu->readValue("languageValue"), 3);
    EXPECT_EQ(console.lines.size(), 2u);
}

TEST_F(ProgressStoreTest, ResetWhileChangesWaitLeavesAFirstRunAndTheGrownUpsChoices) {
    writeFile(db(), "");
    WriteLock lock(db());
    auto store = open();  // a first run whose rows wait too
    store->seed();
    store->markFinished("Living Hall");
    store->writeParentChoices({.music = false});
    store->resetProgress();
    EXPECT_FALSE(store->hasRow("menu"));
    store->seed();  // the menu rebuilt as on a first run
    EXPECT_FALSE(roomFinished(*store, "Living Hall", console));

    lock.release();
    store->writeLanguage(4);
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), freshInstallRows().size());
    EXPECT_EQ(rows[0].id, 1) << "numbered as a fresh install";
    EXPECT_FALSE(roomFinished(*open(), "Living Hall", console));
    EXPECT_EQ(open()->readValue("languageValue"), 4);
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false}));
    EXPECT_EQ(linesAbout(kWritten), 1);
}

TEST_F(ProgressStoreTest, FirstRunTheFileDoesNotTakeIsWrittenWholeLater) {
    writeFile(db(), "");
    WriteLock lock(db());
    auto menu = open();  // its tables cannot be created yet
    EXPECT_FALSE(menu->hasRow("menu"));
    menu->seed();
    EXPECT_TRUE(menu->hasRow("menu"));
    auto room = open();
    room->markFinished("Living Hall");
    EXPECT_TRUE(roomFinished(*open(), "Living Hall", console));
    EXPECT_EQ(linesAbout(kKept), 1);
    EXPECT_EQ(console.lines.size(), 1u);

    lock.release();
    room->writeLanguage(4);
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0], (SceneRow{1, "menu", "1", "text"}));
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "4", "integer"}));
    EXPECT_EQ(countRows(db(), "facebookData"), 0);
}

TEST_F(ProgressStoreTest, ALaterWriteThatFailsTooStaysQuietAndTheNextGoodOneTakesAll) {
    open()->seed();
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        auto lock = std::make_unique<WriteLock>(db());
        auto store = open();
        store->markFinished(round == 1 ? "Living Hall" : "Bedroom");
        store->writeLanguage(3 + round);
        lock.reset();
        store->writeLanguage(3 + round);
        // Each time the file stops taking writes it is said once, and once when it takes them.
        EXPECT_EQ(linesAbout(kKept), round);
        EXPECT_EQ(linesAbout(kWritten), round);
    }
    ConsoleLines later;
    ProgressMemory nextRun;
    auto next = ProgressStore::open(dir.path(), later, nextRun);
    EXPECT_TRUE(roomFinished(*next, "Living Hall", later));
    EXPECT_TRUE(roomFinished(*next, "Bedroom", later));
    EXPECT_EQ(next->readValue("languageValue"), 5);
}

// The whole road in the app: the menu shows what the file did not take.
TEST(UnsavedProgress, FinishedLivingHallUnlocksTheBedroomWhileTheFileIsLocked) {
    TempDir dir;
    const std::string db = dir.path() + "/data.db";
    TestApp app({.dataDir = dir.path()});
    auto lock = std::make_unique<WriteLock>(db);
    app.tapOn("Living Room");
    app.advance(3000);
    for (const char* object : {"sofa", "cabinet", "curtain", "lamp", "television"}) {
        app.tapOn(std::string("Living Hall/icon_") + object + ".png");
        app.advance(100);
    }
    ASSERT_TRUE(app.printed("You have done this scene"));
    backToMenu(app);
    // The card just unlocked opens its lock as the menu's fade ends.
    app.advance(500);
    EXPECT_EQ((*app.find("bedroomButton"))["image"], "Menu/bedroom.png");
    EXPECT_EQ((*app.find("bathroomButton"))["image"], "Menu/bathroom_lock.png");
    long kept = 0;
    for (const auto& line : app.console()) kept += line.find(kKept) != std::string::npos;
    EXPECT_EQ(kept, 1);

    lock.reset();
    app.tapOn("Bedroom");
    app.advance(600);
    app.tapOn("languageButton");
    EXPECT_TRUE(app.printed("data.db: the progress kept in memory is written to the file now"));
    auto rows = sceneRows(db);
    ASSERT_GE(rows.size(), 8u);
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "4", "integer"}));
    EXPECT_EQ(rows[7].name, "scenetutorial");
}

}  // namespace
}  // namespace lv::test
