// Two copies of data.db made one before this copy is stored (two browser tabs): the row another
// copy changed is taken, this copy's own change is kept, a finished room stays finished, and
// nothing stored means this copy is all there is.
#include "progress/stored_merge.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tests/progress/progress_db.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// Rows of sceneData by name, values as SQL literals ('0' text, 6 integer); none: no such row.
using Rows = std::map<std::string, std::string>;

// The inner quotes are part of the value: "'0'" is text and "6" is an integer. Comparing these
// strings therefore compares the storage type too.
const Rows kSeeded = {{"menu", "'1'"},         {"Living Hall", "'0'"}, {"Bedroom", "'0'"},
                      {"Bathroom", "'0'"},     {"Kitchen", "'0'"},     {"Garden", "'0'"},
                      {"languageValue", "'3'"}};

// Takes the rows by value, so kSeeded stays as it is. A change adds or replaces the row of that
// name.
Rows with(Rows rows, const Rows& changes) {
    for (const auto& [name, value] : changes) {
        if (value.empty())
            rows.erase(name);
        else
            rows[name] = value;
    }
    return rows;
}

// The map is sorted by name, so the ids follow the alphabet and not the order of a first run. The
// expectations therefore go by name and not by id.
void writeRows(const std::string& file, const Rows& rows) {
    std::vector<std::pair<std::string, std::string>> list(rows.begin(), rows.end());
    writeStore(file, list);
}

// The newest row of each name, its value quoted as SQL would write it.
Rows readRows(const std::string& file) {
    // A later row of the same name overwrites an earlier one, which leaves the newest.
    Rows out;
    for (const auto& row : sceneRows(file)) {
        out[row.name] = row.type == "text" ? "'" + row.value + "'" : row.value;
    }
    return out;
}

// The base is the state both copies started from; without it, a difference between local and
// stored would not tell which side made the change. storeBehind says whether the merged result
// still differs from the stored copy and has to be written there.
struct Case {
    const char* what;
    Rows base, local, stored;
    Rows expected;
    bool storeBehind;
};

TEST(StoredMerge, RowByRowAgainstWhatBothStartedFrom) {
    const Rows finishedHall = with(kSeeded, {{"Living Hall", "6"}});
    const Rows reset = with(kSeeded, {});  // a reset seeds the same rows anew
    // The first case, row by row: Living Hall is '0' in base and local but 6 in stored, so the
    // other tab's 6 is taken. languageValue is '3' in base and stored but 4 in local, so this
    // tab's 4 stays. The stored copy lacks that 4, so storeBehind is true. When both sides changed
    // a row, as with language 5 here and 4 stored, the local value wins.
    const std::vector<Case> cases = {
        {"the other tab finished a room; this one changed the language", kSeeded,
         with(kSeeded, {{"languageValue", "4"}}), finishedHall,
         with(kSeeded, {{"Living Hall", "6"}, {"languageValue", "4"}}), true},
        {"the other tab finished a room; this one changed nothing", kSeeded, kSeeded, finishedHall,
         finishedHall, false},
        {"this tab finished a room; nothing else changed", kSeeded, finishedHall, kSeeded,
         finishedHall, true},
        {"both finished different rooms", kSeeded, finishedHall, with(kSeeded, {{"Bedroom", "6"}}),
         with(kSeeded, {{"Living Hall", "6"}, {"Bedroom", "6"}}), true},
        {"both changed the language: this tab's change is the one being stored", kSeeded,
         with(kSeeded, {{"languageValue", "5"}}), with(kSeeded, {{"languageValue", "4"}}),
         with(kSeeded, {{"languageValue", "5"}}), true},
        {"the other tab reset the progress: this tab's old finish does not come back", finishedHall,
         finishedHall, reset, reset, false},
        {"this tab reset while the other finished a room: the finish stays",
         with(kSeeded, {{"scenetutorial", "'1'"}}), reset,
         with(kSeeded, {{"scenetutorial", "'1'"}, {"Bedroom", "6"}}),
         with(kSeeded, {{"Bedroom", "6"}}), true},
        {"the tutorial marker the other tab wrote is taken", kSeeded, kSeeded,
         with(kSeeded, {{"scenetutorial", "'1'"}}), with(kSeeded, {{"scenetutorial", "'1'"}}),
         false},
        {"two first visits seeded alike", {}, kSeeded, kSeeded, kSeeded, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string local = dir.path() + "/data.db";
        const std::string stored = dir.path() + "/stored.db";
        const std::string base = dir.path() + "/base.db";
        writeRows(local, c.local);
        writeRows(stored, c.stored);
        // Without base rows no file is written, as on a first visit, when the two copies have no
        // common start.
        if (!c.base.empty()) writeRows(base, c.base);
        // The result is written into the local file, so local has to be read again afterwards,
        // while the stored copy is only reported on.
        const auto outcome = mergeStoredProgress(local, stored, base);
        ASSERT_TRUE(outcome.ok) << outcome.error;
        EXPECT_EQ(readRows(local), c.expected);
        EXPECT_EQ(outcome.storeBehind, c.storeBehind);
        // Worked out from the rows before and after the merge, so the flag must be true exactly
        // when a row of the local file really changed.
        EXPECT_EQ(outcome.localChanged, readRows(local) != c.local);
    }
}

TEST(StoredMerge, ATakenRowKeepsItsStoredType) {
    TempDir dir;
    const std::string local = dir.path() + "/data.db";
    const std::string stored = dir.path() + "/stored.db";
    const std::string base = dir.path() + "/base.db";
    writeRows(local, kSeeded);
    writeRows(base, kSeeded);
    // Garden is the only row that differs, so it is the only one taken from the stored copy;
    // Bedroom must keep its text.
    writeRows(stored, with(kSeeded, {{"Garden", "6"}}));
    ASSERT_TRUE(mergeStoredProgress(local, stored, base).ok);
    // Without this flag the test would pass even if the merge had lost the Garden row, since the
    // check in the loop would then not run.
    bool seen = false;
    for (const auto& row : sceneRows(local)) {
        if (row.name == "Garden") {
            EXPECT_EQ(row.type, "integer");
            seen = true;
        }
        if (row.name == "Bedroom") {
            EXPECT_EQ(row.type, "text");
        }
    }
    EXPECT_TRUE(seen);
}

TEST(StoredMerge, NothingUsableStoredLeavesThisCopyToBeStored) {
    // Two ways of having nothing to merge: no stored file at all, and a file whose bytes are not
    // an SQLite database.
    for (const char* stored : {"", "not a database at all"}) {
        SCOPED_TRACE(stored);
        TempDir dir;
        const std::string local = dir.path() + "/data.db";
        const std::string storedFile = dir.path() + "/stored.db";
        writeRows(local, with(kSeeded, {{"Living Hall", "6"}}));
        if (*stored) writeFile(storedFile, stored);
        // No base file exists either. The merge still has to report ok, because an unusable stored
        // copy is no failure: the local rows stay as they are and have to be stored.
        const auto outcome = mergeStoredProgress(local, storedFile, dir.path() + "/base.db");
        ASSERT_TRUE(outcome.ok) << outcome.error;
        EXPECT_TRUE(outcome.storeBehind);
        EXPECT_FALSE(outcome.localChanged);
        EXPECT_EQ(readRows(local), with(kSeeded, {{"Living Hall", "6"}}));
    }
}

// Returns the choices as one line such as "banner=0 music=0 ", sorted by name so that the order of
// insertion does not matter, with a space after each entry.
std::string choices(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* query = nullptr;
    // If the table is missing, prepare fails and leaves the query null; step then returns no row,
    // finalize does nothing, and the result is empty.
    sqlite3_prepare_v2(db, "SELECT choice, isOn FROM parentChoices ORDER BY choice", -1, &query,
                       nullptr);
    std::string out;
    while (sqlite3_step(query) == SQLITE_ROW) {
        // SQLite owns this text only until the next step, so it is copied into the string at once.
        out += reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        out += "=" + std::to_string(sqlite3_column_int(query, 1)) + " ";
    }
    sqlite3_finalize(query);
    sqlite3_close(db);
    return out;
}

TEST(StoredMerge, TheGrownUpsChoicesMergeRowByRow) {
    TempDir dir;
    const std::string local = dir.path() + "/data.db";
    const std::string stored = dir.path() + "/stored.db";
    const std::string base = dir.path() + "/base.db";
    const char* table =
        "CREATE TABLE parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER NOT NULL);";
    writeRows(base, kSeeded);
    writeRows(local, kSeeded);
    writeRows(stored, kSeeded);
    // The other tab switched the music off; this one never opened the parent area.
    execSql(stored, std::string(table) +
                        "INSERT INTO parentChoices VALUES ('music',0),('sounds',1),('banner',1);");
    // Neither the base nor the local copy has the choices table yet, so the merge has to bring
    // over the table as well as its three rows.
    const auto outcome = mergeStoredProgress(local, stored, base);
    ASSERT_TRUE(outcome.ok) << outcome.error;
    EXPECT_TRUE(outcome.localChanged);
    EXPECT_EQ(countRows(local, "parentChoices"), 3);
    // The base moves on to what both copies agreed on after the first merge. The second merge
    // needs these rows to tell that the banner was changed by this tab.
    execSql(base, std::string(table) +
                      "INSERT INTO parentChoices VALUES ('music',0),('sounds',1),('banner',1);");
    // Now this tab switches the banner off: the music stays off.
    execSql(local, "UPDATE parentChoices SET isOn=0 WHERE choice='banner';");
    execSql(stored, "UPDATE parentChoices SET isOn=1 WHERE choice='sounds';");
    const auto again = mergeStoredProgress(local, stored, base);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_TRUE(again.storeBehind);
    // The banner is 1 in base and stored but 0 in local, so the local change stays; music and
    // sounds are the same in all three copies. The stored copy still has the banner on, which is
    // why storeBehind is true.
    EXPECT_EQ(choices(local), "banner=0 music=0 sounds=1 ");
}

// What the parents' page shows lives in tables of its own: a copy whose own rows there are not
// stored yet must be stored, even when the progress rows are the same.
TEST(StoredMerge, RowsOfTheOtherTablesNotStoredYetAreStored) {
    TempDir dir;
    const std::string local = dir.path() + "/data.db";
    const std::string stored = dir.path() + "/stored.db";
    const std::string base = dir.path() + "/base.db";
    const char* table = "CREATE TABLE findRounds (id INTEGER PRIMARY KEY, room TEXT);";
    // All three copies start with the same progress rows, so only the rows of findRounds can
    // decide storeBehind below.
    for (const auto& file : {base, local, stored}) writeRows(file, kSeeded);
    execSql(local, std::string(table) + "INSERT INTO findRounds (room) VALUES ('Living Hall');");
    const auto first = mergeStoredProgress(local, stored, base);
    ASSERT_TRUE(first.ok) << first.error;
    EXPECT_TRUE(first.storeBehind) << "the stored copy has no such table";
    // The stored copy now has the same single row, with id 1 as in the local file, so nothing is
    // left to store.
    execSql(stored, std::string(table) + "INSERT INTO findRounds (room) VALUES ('Living Hall');");
    const auto same = mergeStoredProgress(local, stored, base);
    ASSERT_TRUE(same.ok) << same.error;
    EXPECT_FALSE(same.storeBehind) << "the stored copy has the same rows";
    // Local now has two rounds against one in the stored copy. The table already exists on both
    // sides, so the rows themselves have to be compared and not just the presence of the table.
    execSql(local, "INSERT INTO findRounds (room) VALUES ('Bedroom');");
    const auto more = mergeStoredProgress(local, stored, base);
    ASSERT_TRUE(more.ok) << more.error;
    EXPECT_TRUE(more.storeBehind) << "a round the stored copy lacks";
}

}  // namespace
}  // namespace lv::test
