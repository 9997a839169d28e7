/*
 * Checks how progress is kept as named rows in the SQLite file data.db, and how the store falls
 * back to the run's memory when that file cannot be opened or written. The tests act through a
 * store and then look through a second connection or a newly opened store, so that a value held
 * only by the first one does not pass as saved. The storage type matters as well as the number:
 * seeded values are text, updates write integers, and readers have to treat both as numbers. Rows
 * are found by name, and where a name occurs twice the newest row counts.
 */
#include "progress/progress_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/progress/progress_db.h"
#include "tests/progress/store_fixture.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

TEST_F(ProgressStoreTest, FreshInstallHoldsTheSeededTextsInOrderAndAnEmptyFacebookTable) {
    auto store = open();
    EXPECT_FALSE(store->inMemory());
    // Opening creates the tables but no rows. The menu row comes with seeding, and its absence is
    // what marks a first run.
    EXPECT_FALSE(store->hasRow("menu"));
    store->seed();
    // Read through another connection while the store is still open: already on disk.
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    EXPECT_EQ(countRows(db(), "facebookData"), 0);
    // Compared word for word with what SQLite keeps. The value column has no declared type, so
    // SQLite converts nothing on writing, and text '0' and integer 6 can stand side by side in it.
    EXPECT_EQ(tableSql(db(), "sceneData"),
              "CREATE TABLE sceneData (id INTEGER PRIMARY KEY autoincrement, sceneName, value)");
    EXPECT_EQ(tableSql(db(), "facebookData"),
              "CREATE TABLE facebookData (id INTEGER PRIMARY KEY autoincrement, "
              "firstName,lastName,facebookID)");
    EXPECT_TRUE(store->hasRow("menu"));
    EXPECT_FALSE(store->hasRow("scenetutorial"));
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(ProgressStoreTest, UpdatesWriteIntegersAndEveryReaderComparesNumbers) {
    auto store = open();
    store->seed();
    store->markFinished("Garden");
    store->markFinished("Garden");  // repeats change nothing
    store->writeLanguage(4);
    store->insertTutorialMarker();

    auto other = open();  // the next scene's connection
    EXPECT_EQ(other->readValue("Garden"), 6);
    EXPECT_EQ(other->readValue("Bedroom"), 0);
    EXPECT_EQ(other->readValue("languageValue"), 4);
    EXPECT_TRUE(roomFinished(*other, "Garden", console));
    EXPECT_FALSE(roomFinished(*other, "Bedroom", console));

    auto rows = sceneRows(db());
    // Seven seeded rows and the tutorial marker. Garden and languageValue were updated in place
    // and keep ids 6 and 7, Bedroom still has its seeded text, and the marker takes the next id,
    // 8.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[5], (SceneRow{6, "Garden", "6", "integer"}));
    EXPECT_EQ(rows[2], (SceneRow{3, "Bedroom", "0", "text"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "4", "integer"}));
    EXPECT_EQ(rows[7], (SceneRow{8, "scenetutorial", "1", "text"}));
}

TEST_F(ProgressStoreTest, LanguageCycleIsStoredAsIntegers) {
    auto store = open();
    store->seed();
    for (int index : {4, 5, 3}) {
        store->writeLanguage(index);
        // Index 6 is the row with id 7. It has to be the same row after each write, with only its
        // value changed.
        EXPECT_EQ(sceneRows(db())[6],
                  (SceneRow{7, "languageValue", std::to_string(index), "integer"}));
    }
}

TEST_F(ProgressStoreTest, NewestRowOfANameCounts) {
    // Both orders are tried, so neither the first row nor the larger value can win by chance:
    // Garden has 6 and then 0 and reads 0, Kitchen has 0 and then 6 and reads 6.
    writeStore(db(), {{"Garden", "6"},
                      {"Garden", "'0'"},
                      {"Kitchen", "'0'"},
                      {"Kitchen", "6"},
                      {"Bedroom", "'6'"}});
    auto store = open();
    EXPECT_EQ(store->readValue("Garden"), 0);
    EXPECT_EQ(store->readValue("Kitchen"), 6);
    EXPECT_TRUE(roomFinished(*store, "Bedroom", console));  // a text '6' is the number 6
    EXPECT_FALSE(roomFinished(*store, "Garden", console));
}

TEST_F(ProgressStoreTest, MissingRoomRowReadsAsNotFinishedWithADiagnostic) {
    auto store = open();
    // Nothing was seeded here. A missing row reads as no value, which stays distinct from a stored
    // 0; roomFinished turns it into false and prints a message.
    EXPECT_EQ(store->readValue("Kitchen"), std::nullopt);
    EXPECT_FALSE(roomFinished(*store, "Kitchen", console));
    EXPECT_TRUE(printedAbout("Kitchen"));
}

// A room whose row has gone is finished all the same: the finish writes its row anew, as the
// integer 6, on the file and on the run's memory alike; a repeat adds no second row.
TEST_F(ProgressStoreTest, FinishingARoomWithoutItsRowWritesTheRow) {
    for (const bool onFile : {true, false}) {
        SCOPED_TRACE(onFile ? "file" : "memory");
        // Each pass has its own folder and its own memory, so the file pass leaves nothing for the
        // memory pass to find.
        TempDir documents;
        const std::string file = documents.path() + "/data.db";
        writeStore(file, {{"menu", "'1'"}, {"Living Hall", "6"}, {"Bathroom", "'0'"}});
        if (!onFile) {
            fs::remove(file);
            fs::create_directory(file);  // a store that cannot be opened: the run's memory
        }
        ProgressMemory runMemory;
        auto store = ProgressStore::open(documents.path(), console, runMemory);
        store->createTables();
        ASSERT_EQ(store->inMemory(), !onFile);

        store->markFinished("Bedroom");
        store->markFinished("Bedroom");
        // In the memory pass the two stores have only runMemory in common, so the finish must have
        // been written there.
        auto next = ProgressStore::open(documents.path(), console, runMemory);
        EXPECT_TRUE(roomFinished(*next, "Bedroom", console));
        EXPECT_FALSE(roomFinished(*next, "Bathroom", console));
        if (onFile) {
            auto rows = sceneRows(file);
            // Three rows were written by hand and Bedroom is the fourth. A fifth would mean that
            // the repeat inserted again instead of updating.
            ASSERT_EQ(rows.size(), 4u);
            EXPECT_EQ(rows[3], (SceneRow{4, "Bedroom", "6", "integer"}));
        }
    }
}

TEST_F(ProgressStoreTest, RowNamesAreDataNotSql) {
    auto store = open();
    store->seed();
    // Pasted between quotes, this name would turn a condition into sceneName='x' OR sceneName<>'',
    // which is true for every row with a name. An update would then finish all rooms at once.
    const std::string sneaky = "x' OR sceneName<>'";
    store->markFinished(sneaky);
    // The name is not that of a room, so no row is added for it, unlike for the missing Bedroom
    // row in the test above.
    EXPECT_FALSE(store->hasRow(sneaky));
    EXPECT_EQ(store->readValue(sneaky), std::nullopt);
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
}

TEST_F(ProgressStoreTest, SeedingIsAllOrNothing) {
    // A store that refuses one of the rows half-way through: none of them may stay, or the
    // next start would find the first-run marker without the rooms.
    auto store = open();
    // RAISE(ABORT) undoes only the refused INSERT and leaves the transaction open with the rows
    // before it. Those disappear only if the store rolls back itself.
    execSql(db(),
            "CREATE TRIGGER refuse BEFORE INSERT ON sceneData WHEN NEW.sceneName='Living Hall' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    store->seed();
    EXPECT_TRUE(sceneRows(db()).empty());
    EXPECT_FALSE(store->hasRow("menu"));
    EXPECT_TRUE(printedAbout("refused"));

    // This runs on a connection of its own, which could not get the write lock if the failed
    // seeding had left its transaction open.
    execSql(db(), "DROP TRIGGER refuse");
    store->seed();  // the store is usable again afterwards
    EXPECT_EQ(sceneRows(db()).size(), 7u);
}

TEST_F(ProgressStoreTest, DataDbThatIsADirectoryFallsBackToMemory) {
    fs::create_directory(db());
    auto store = open();
    EXPECT_TRUE(store->inMemory());
    EXPECT_TRUE(printedAbout("data.db"));
    EXPECT_TRUE(fs::is_directory(db()));
}

TEST_F(ProgressStoreTest, DocumentsDirThatCannotBeCreatedFallsBackToMemory) {
    writeFile(dir.path() + "/file", "x");
    // A folder cannot be created below a regular file, so there is no place for data.db at all.
    const std::string nowhere = dir.path() + "/file/Documents";
    auto store = open(nowhere);
    EXPECT_TRUE(store->inMemory());
    store->seed();
    EXPECT_TRUE(open(nowhere)->hasRow("menu"));
}

TEST_F(ProgressStoreTest, ReadOnlyDocumentsDirKeepsTheFileAndStartsFromItsRows) {
    // Root may write in spite of the rights, and then the case cannot be set up.
    if (!rightsAreEnforced(dir.path())) GTEST_SKIP() << "file rights do not hold for this user";
    writeStore(db(), {{"menu", "'1'"}, {"Living Hall", "6"}, {"Bedroom", "'0'"}});
    const std::string before = fileBytes(db());
    // The file itself stays writable, but SQLite has to create its journal next to it, which the
    // folder now forbids.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);

    auto store = open();
    EXPECT_TRUE(store->inMemory());
    EXPECT_TRUE(printedAbout("cannot be written"));
    EXPECT_TRUE(store->hasRow("menu"));  // no second first run
    EXPECT_TRUE(roomFinished(*store, "Living Hall", console));
    // Goes to the run's memory, where the next store finds it; the byte comparison at the end
    // shows that the file did not change.
    store->markFinished("Bedroom");
    EXPECT_TRUE(roomFinished(*open(), "Bedroom", console));

    // Files can be deleted only from a folder that is writable, so the rights are given back
    // before the test ends.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(fileBytes(db()), before);
}

TEST_F(ProgressStoreTest, ReadOnlyFileIsLeftAsItIs) {
    if (!rightsAreEnforced(dir.path())) GTEST_SKIP() << "file rights do not hold for this user";
    writeStore(db(), {{"menu", "'1'"}, {"Bedroom", "6"}});
    const std::string before = fileBytes(db());
    // The reverse of the case above: the folder is writable but the file is not. The file could
    // still be renamed or replaced, so its bytes are compared at the end.
    fs::permissions(db(), fs::perms::owner_read);

    auto store = open();
    EXPECT_TRUE(store->inMemory());
    EXPECT_TRUE(roomFinished(*store, "Bedroom", console));
    store->writeLanguage(5);
    EXPECT_EQ(fileBytes(db()), before);
}

}  // namespace
}  // namespace lv::test
