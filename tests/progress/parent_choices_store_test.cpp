// The grown-ups' choices and the progress reset, on data.db and on the run's memory.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>

#include "progress/progress_store.h"
#include "tests/progress/progress_db.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// Stores opened in one test share the directory, the console and the run's memory, as the scenes
// of one run do. A value seen through a later store has therefore come by way of the file or that
// memory.
class ParentChoicesStore : public ::testing::Test {
  protected:
    // Tests call this repeatedly on one file, so createTables has to accept tables that are
    // already there.
    std::unique_ptr<ProgressStore> open() {
        auto store = ProgressStore::open(dir.path(), console, memory);
        store->createTables();
        return store;
    }
    std::string db() const { return dir.path() + "/data.db"; }

    TempDir dir;
    ConsoleLines console;
    ProgressMemory memory;
};

TEST_F(ParentChoicesStore, AStoreWithoutChoicesHasEverythingOnAndIsNotTouchedByReading) {
    auto store = open();
    store->seed();
    const auto rows = sceneRows(db());
    EXPECT_EQ(store->readParentChoices(), ParentChoices{});
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
    EXPECT_EQ(sceneRows(db()), rows);
    // An empty text means the schema has no such entry: reading the choices did not create their
    // table.
    EXPECT_EQ(tableSql(db(), "parentChoices"), "");
}

TEST_F(ParentChoicesStore, ChoicesKeepToATableOfTheirOwnAndHoldForTheNextConnection) {
    auto store = open();
    store->seed();
    const auto rows = sceneRows(db());
    // One choice on between two off, so that a mix-up of neighbouring fields would show.
    const ParentChoices choices{.music = false, .sounds = true, .banner = false};
    store->writeParentChoices(choices);
    store.reset();

    EXPECT_EQ(open()->readParentChoices(), choices);
    // The progress rows are exactly as before: a reader of sceneData sees no difference.
    EXPECT_EQ(sceneRows(db()), rows);
    EXPECT_EQ(tableSql(db(), "sceneData"),
              "CREATE TABLE sceneData (id INTEGER PRIMARY KEY autoincrement, sceneName, value)");
    EXPECT_EQ(countRows(db(), "parentChoices"), 3);

    open()->writeParentChoices({});
    EXPECT_EQ(open()->readParentChoices(), ParentChoices{});
    // Still one row for each of the three choices: the second write replaces the values instead of
    // adding rows.
    EXPECT_EQ(countRows(db(), "parentChoices"), 3);
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

TEST_F(ParentChoicesStore, AChoiceRowWithAnUnexpectedValueCountsAsOnUnlessZero) {
    open()->seed();
    // 'yes' cannot be turned into a number, so SQLite keeps it as text even in an INTEGER column.
    // Converting it on reading would give 0 and switch sounds off, yet it must count as on. The
    // unknown 'other' is ignored, and banner, which has no row, stays on.
    execSql(db(),
            "CREATE TABLE parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER NOT NULL);"
            "INSERT INTO parentChoices VALUES ('music', 0), ('sounds', 'yes'), ('other', 0);");
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false}));
}

// The pictures' shape is off unless chosen: a store from before the switch (its table with the
// three rows of the other switches) reads it off, and it has a row only while it is on, so that
// a store where it was never switched on keeps exactly the rows it had.
TEST_F(ParentChoicesStore, KeepingThePicturesShapeHoldsAcrossConnectionsAndIsOffInAnOlderStore) {
    open()->seed();
    execSql(db(),
            "CREATE TABLE parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER NOT NULL);"
            "INSERT INTO parentChoices VALUES ('music', 0), ('sounds', 1), ('banner', 1);");
    const auto rows = sceneRows(db());
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false, .keepShape = false}));

    open()->writeParentChoices({.music = false, .keepShape = true});
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false, .keepShape = true}));
    EXPECT_EQ(countRows(db(), "parentChoices"), 4);

    open()->writeParentChoices({.music = false});
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false}));
    EXPECT_EQ(countRows(db(), "parentChoices"), 3);
    EXPECT_EQ(sceneRows(db()), rows);
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

TEST_F(ParentChoicesStore, ThePicturesShapeIsKeptOnlyForAPlainOne) {
    const std::pair<const char*, bool> cases[] = {{"1", true},      {"0", false}, {"'1'", true},
                                                  {"'yes'", false}, {"2", false}, {"NULL", false}};
    for (const auto& [value, kept] : cases) {
        SCOPED_TRACE(value);
        execSql(db(),
                std::string("DROP TABLE IF EXISTS parentChoices;"
                            "CREATE TABLE parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER);"
                            "INSERT INTO parentChoices VALUES ('keepShape', ") +
                    value + ");");
        EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.keepShape = kept}));
    }
}

// A table of that name edited into another shape: said on the console, everything on, and the
// progress untouched by the failed write.
TEST_F(ParentChoicesStore, AChoicesTableOfAnotherShapeIsReportedAndLeavesEverythingOn) {
    open()->seed();
    execSql(db(), "CREATE TABLE parentChoices (something);");
    const auto rows = sceneRows(db());
    auto store = open();
    EXPECT_EQ(store->readParentChoices(), ParentChoices{});
    EXPECT_FALSE(console.lines.empty());
    // The table lacks the columns this write needs, so it fails. The checks after it show that
    // neither the choices nor the progress rows changed.
    store->writeParentChoices({.music = false});
    EXPECT_EQ(store->readParentChoices(), ParentChoices{});
    EXPECT_EQ(sceneRows(db()), rows);
    store->markFinished("Living Hall");  // no transaction left open behind the failed write
    EXPECT_TRUE(roomFinished(*open(), "Living Hall", console));
}

TEST_F(ParentChoicesStore, ResetGoesBackToAFreshInstallInTheSameFileAndKeepsTheChoices) {
    auto store = open();
    store->seed();
    store->markFinished("Living Hall");
    store->writeLanguage(5);
    store->insertTutorialMarker();
    store->writeParentChoices({.music = false});
    // The inode identifies the file itself, so comparing it later tells emptying the tables from
    // deleting the file and creating a new one.
    struct stat before {};
    ASSERT_EQ(::stat(db().c_str(), &before), 0);

    store->resetProgress();
    EXPECT_TRUE(sceneRows(db()).empty());
    EXPECT_FALSE(store->hasRow("menu"));
    store->seed();  // what the next menu does
    // The comparison includes the ids. The tutorial marker had taken id 8, and an autoincrement
    // table goes on counting after its rows are deleted, so without restarting the count the menu
    // row would get 9 instead of 1.
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false}));
    EXPECT_EQ(countRows(db(), "facebookData"), 0);

    struct stat after {};
    ASSERT_EQ(::stat(db().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file itself stays";
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

TEST_F(ParentChoicesStore, OnAFileThatCannotBeUsedChoicesAndResetLiveInTheRunsMemory) {
    // A folder where the file should be: nothing to open and nothing to set aside.
    std::filesystem::create_directory(db());
    auto store = open();
    ASSERT_TRUE(store->inMemory());
    store->seed();
    store->markFinished("Living Hall");
    store->writeParentChoices({.sounds = false});
    // This is another store object, so the choice has reached it through the shared
    // ProgressMemory.
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.sounds = false}));
    store->resetProgress();
    EXPECT_FALSE(open()->hasRow("menu"));
    EXPECT_TRUE(std::filesystem::is_directory(db()));
}

}  // namespace
}  // namespace lv::test
