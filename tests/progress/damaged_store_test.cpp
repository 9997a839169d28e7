// A data.db that SQLite finds damaged is kept under a name of its own and a fresh store takes its
// place; a file that merely cannot be used now (locked, not ours to write) is never moved.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <ctime>
#include <filesystem>

#include "tests/progress/progress_db.h"
#include "tests/progress/store_fixture.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

// Makes a real store first, so the result keeps the size and the opening bytes of a database. Only
// what follows the header is spoiled.
std::string damagedDatabase() {
    TempDir scratch;
    const std::string path = scratch.path() + "/good.db";
    writeStore(path, {{"Garden", "6"}});
    std::string bytes = fileBytes(path);
    // The SQLite header takes the first 100 bytes and stays whole, so the file still passes for a
    // database by its signature while its pages are garbage. The pattern is fixed, so each run
    // tests the same bytes: at i = 100 the value is 703, which the cast cuts to 191.
    for (std::size_t i = 100; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    return bytes;
}

// A database whose pages read back fine one by one but whose structure is wrong: an index
// that no longer matches its table.
std::string inconsistentDatabase() {
    TempDir scratch;
    const std::string path = scratch.path() + "/good.db";
    writeStore(path, {{"Garden", "6"}, {"Kitchen", "'0'"}});
    // The index is built on sceneName and so holds 'Garden' and 'Kitchen'. Rewriting its schema
    // text makes SQLite expect the entries 6 and '0' there instead. No page is broken, so only a
    // check of the content against the index can notice it.
    execSql(path,
            "CREATE INDEX byName ON sceneData(sceneName);"
            "PRAGMA writable_schema=ON;"
            "UPDATE sqlite_schema SET sql='CREATE INDEX byName ON sceneData(value)' "
            "WHERE name='byName';");
    return fileBytes(path);
}

// One kind of damage. The name becomes part of the test's name, so it must be unique and made of
// letters, digits or underscores.
struct DamagedFile {
    const char* name;
    std::string bytes;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DamagedFile.
// Without it a parameter would be printed as a dump of its raw bytes.
void PrintTo(const DamagedFile& file, std::ostream* out) {
    *out << file.name;
}

class DamagedFileTest : public ProgressStoreTest,
                        public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsKeptBesideUnderItsOwnNameAndAFreshStoreSavesAgain) {
    writeFile(db(), GetParam().bytes);
    auto store = open();
    EXPECT_FALSE(store->inMemory());
    const auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // MatchesRegex has to match the whole name: eight digits, T, six digits and Z, with nothing
    // after them.
    EXPECT_THAT(copies[0], MatchesRegex(R"(data\.db\.damaged-[0-9]{8}T[0-9]{6}Z)"));
    EXPECT_EQ(fileBytes(dir.path() + "/" + copies[0]), GetParam().bytes);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_THAT(console.lines[0], HasSubstr(copies[0]));

    // The fresh store is a first run that saves.
    EXPECT_FALSE(store->hasRow("menu"));
    store->seed();
    store->markFinished("Living Hall");
    // Closes this run's connection, so what follows rests on what reached the file.
    store.reset();
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 7u);
    // Marking a room updates its seeded row in place: there are still seven rows, Living Hall
    // keeps id 5, and its value turns from text '0' into integer 6.
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));

    // The next start finds a sound store and says nothing.
    ConsoleLines nextConsole;
    // Fresh memory, so the finished room can only come from the file.
    ProgressMemory nextRun;
    auto next = ProgressStore::open(dir.path(), nextConsole, nextRun);
    EXPECT_TRUE(roomFinished(*next, "Living Hall", nextConsole));
    EXPECT_TRUE(nextConsole.lines.empty());
    // The same list as before means the second start set nothing more aside.
    EXPECT_EQ(damagedCopies(dir.path()), copies);
}

// The explicit lengths keep the zero bytes. Without them ShortBinary would be an empty string, and
// HeaderOnly would lose the last of its 16 bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(DamagedFile{"Text", "these are my notes, not a database\n"},
                      DamagedFile{"ShortBinary", std::string("\x00\x01\x02", 3)},
                      DamagedFile{"HeaderOnly", std::string("SQLite format 3\0", 16)},
                      DamagedFile{"ScrambledPages", damagedDatabase()},
                      DamagedFile{"IndexOutOfStep", inconsistentDatabase()}),
    [](const auto& info) { return std::string(info.param.name); });

// SQLite finds a rollback journal by the database's name plus "-journal". One left behind would
// belong, by name, to the fresh store.
TEST_F(ProgressStoreTest, JournalOfADamagedFileGoesWithIt) {
    writeFile(db(), "not a database");
    writeFile(db() + "-journal", "its journal");
    auto store = open();
    const auto copies = damagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 2u);
    // The names come sorted and the copy's name is a prefix of its journal's, so the database is
    // first.
    EXPECT_EQ(copies[1], copies[0] + "-journal");
    EXPECT_EQ(fileBytes(dir.path() + "/" + copies[0]), "not a database");
    EXPECT_EQ(fileBytes(dir.path() + "/" + copies[1]), "its journal");
    store->seed();
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
}

// Builds the name a copy made at second t would get, and so must follow the store's own pattern.
// It uses UTC, as the closing Z says. The text is 16 characters plus the terminator and fits the
// buffer.
std::string damagedNameAt(std::time_t t) {
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string("data.db.damaged-") + text;
}

TEST_F(ProgressStoreTest, AnEarlierDamagedCopyIsNeverReplaced) {
    // Copies that already hold every name of the next ten seconds.
    const std::time_t now = std::time(nullptr);
    // Twelve files, from one second before now to ten after, each with its own second as content
    // so that a replaced or swapped copy shows up.
    for (std::time_t t = now - 1; t <= now + 10; ++t) {
        writeFile(dir.path() + "/" + damagedNameAt(t), "earlier " + std::to_string(t));
    }
    writeFile(db(), "first damage");
    // The returned store is dropped at the end of the statement, so its connection is closed
    // before the file is overwritten with the second damage.
    open();
    writeFile(db(), "second damage");
    open();
    for (std::time_t t = now - 1; t <= now + 10; ++t) {
        EXPECT_EQ(fileBytes(dir.path() + "/" + damagedNameAt(t)), "earlier " + std::to_string(t));
    }
    std::vector<std::string> kept;
    // The new copies are told apart by content, because the name chosen when the usual one is
    // taken is left open here.
    for (const auto& name : damagedCopies(dir.path())) {
        const std::string bytes = fileBytes(dir.path() + "/" + name);
        if (!bytes.starts_with("earlier")) kept.push_back(bytes);
    }
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first damage", "second damage"));
}

// Holds an exclusive lock on a database for as long as it lives, as another copy of the app in
// the middle of a write would.
class ExclusiveLock {
  public:
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write, and keeps other
    // connections from reading as well.
    explicit ExclusiveLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    ~ExclusiveLock() { sqlite3_close(db_); }  // rolls back

  private:
    sqlite3* db_ = nullptr;
};

TEST_F(ProgressStoreTest, LockedFileIsNotTakenForDamaged) {
    writeStore(db(), {{"menu", "'1'"}, {"Living Hall", "6"}});
    // The bytes are read before the lock is taken and again after it has gone. On POSIX, closing
    // any descriptor of a file drops the process's locks on it, so a read in between could release
    // the lock.
    const std::string before = fileBytes(db());
    {
        ExclusiveLock lock(db());
        auto store = open();
        EXPECT_TRUE(store->inMemory());
        EXPECT_TRUE(printedAbout("cannot be read"));
    }
    EXPECT_TRUE(damagedCopies(dir.path()).empty());
    EXPECT_EQ(fileBytes(db()), before);
}

TEST_F(ProgressStoreTest, DamagedFileThatIsNotOursToMoveStaysAsItIs) {
    if (!rightsAreEnforced(dir.path())) GTEST_SKIP() << "file rights do not hold for this user";
    struct Case {
        const char* what;
        fs::perms dirRights;
        fs::perms fileRights;
    };
    const auto all = fs::perms::owner_all;
    // Names can be listed and files opened, but nothing in the directory can be created, renamed
    // or removed.
    const auto readOnly = fs::perms::owner_read | fs::perms::owner_exec;
    // In the second case a rename would succeed, since it needs rights on the directory and not on
    // the file. The store has to leave the file alone of its own accord.
    for (const Case& c : {Case{"read-only directory", readOnly, fs::perms::owner_read},
                          Case{"read-only file", all, fs::perms::owner_read}}) {
        SCOPED_TRACE(c.what);
        writeFile(db(), "damaged, and not ours");
        fs::permissions(db(), c.fileRights);
        fs::permissions(dir.path(), c.dirRights);
        ProgressMemory run;
        auto store = ProgressStore::open(dir.path(), console, run);
        EXPECT_TRUE(store->inMemory());
        // Rights come back before the checks, so that the next round can write the file again and
        // the directory can be cleared away.
        fs::permissions(dir.path(), all);
        fs::permissions(db(), all);
        EXPECT_EQ(fileBytes(db()), "damaged, and not ours");
        EXPECT_THAT(damagedCopies(dir.path()), ElementsAre());
    }
}

}  // namespace
}  // namespace lv::test
