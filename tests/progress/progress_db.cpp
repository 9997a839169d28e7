/*
 * Lets tests prepare a data.db and look into it without going through the store under test. Each
 * SQL helper opens a connection of its own and closes it before returning, so queries show what is
 * committed in the file and not what a store holds in memory. The remaining helpers work on plain
 * bytes, file names and rights. A failed open or a failed execSql is recorded as a test failure
 * without stopping the test, so callers still get a result, possibly an empty one.
 */
#include "tests/progress/progress_db.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace lv::test {

namespace {

// Opens read-only unless told otherwise, so a missing file shows up as a failed test.
class Db {
  public:
    explicit Db(const std::string& path, int flags = SQLITE_OPEN_READONLY) {
        // SQLite usually hands back a handle even when opening fails. The message is read from it,
        // and the destructor still has to close it.
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << path << ": " << sqlite3_errmsg(db_);
        }
    }
    // sqlite3_close refuses while a statement is unfinished, so the helpers finalize theirs before
    // their Db goes out of scope.
    ~Db() { sqlite3_close(db_); }
    sqlite3* get() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

// NULL comes out as an empty string, the same as empty text.
std::string text(sqlite3_stmt* stmt, int column) {
    const auto* t = sqlite3_column_text(stmt, column);
    return t ? reinterpret_cast<const char*>(t) : "";
}

}  // namespace

std::vector<SceneRow> sceneRows(const std::string& dbPath) {
    Db db(dbPath);
    sqlite3_stmt* stmt = nullptr;
    std::vector<SceneRow> rows;
    // Text '6' and integer 6 both read as "6", and typeof tells them apart. Tests pick rows by
    // position, so the order by id matters.
    if (sqlite3_prepare_v2(db.get(),
                           "SELECT id, sceneName, value, typeof(value) FROM sceneData ORDER BY id",
                           -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db.get());
        return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        rows.push_back(
            {sqlite3_column_int64(stmt, 0), text(stmt, 1), text(stmt, 2), text(stmt, 3)});
    }
    sqlite3_finalize(stmt);
    return rows;
}

// Returns -1 when the query fails, for example on a missing table, which keeps that apart from an
// empty table's 0. A table name cannot be bound as a parameter, so it is joined into the SQL.
long long countRows(const std::string& dbPath, const std::string& table) {
    Db db(dbPath);
    sqlite3_stmt* stmt = nullptr;
    long long n = -1;
    const std::string sql = "SELECT count(*) FROM " + table;
    if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        n = sqlite3_column_int64(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return n;
}

// Gives an empty string when nothing in the schema has this name.
std::string tableSql(const std::string& dbPath, const std::string& table) {
    Db db(dbPath);
    sqlite3_stmt* stmt = nullptr;
    std::string sql;
    if (sqlite3_prepare_v2(db.get(), "SELECT sql FROM sqlite_schema WHERE name=?1", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_bind_text(stmt, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(stmt) == SQLITE_ROW) sql = text(stmt, 0);
    }
    sqlite3_finalize(stmt);
    return sql;
}

void execSql(const std::string& dbPath, const std::string& sql) {
    Db db(dbPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    char* error = nullptr;
    // Runs the statements one after another and stops at the first that fails. Earlier ones stay
    // in effect unless the SQL opened a transaction itself.
    if (sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << (error ? error : "");
    }
    sqlite3_free(error);
}

void writeStore(const std::string& dbPath,
                const std::vector<std::pair<std::string, std::string>>& rows) {
    std::string sql =
        "CREATE TABLE sceneData (id INTEGER PRIMARY KEY autoincrement, sceneName, value);"
        "CREATE TABLE facebookData (id INTEGER PRIMARY KEY autoincrement, "
        "firstName,lastName,facebookID);";
    for (const auto& [name, value] : rows) {
        // The NULL id lets SQLite number the rows 1, 2, 3 in the order given. The value column has
        // no type, so 6 is stored as an integer and '6' as text.
        sql += "INSERT INTO sceneData VALUES (NULL, '" + name + "', " + value + ");";
    }
    execSql(dbPath, sql);
}

// A file that is missing or cannot be opened reads as an empty string.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    // Replaces any earlier content. The temporary stream closes at the end of the statement, so
    // the bytes are in the file on return.
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> damagedCopies(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // The prefix also matches a journal set aside with its database. Directory order is
        // unspecified, hence the sort below.
        if (name.starts_with("data.db.damaged-")) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool rightsAreEnforced(const std::string& dir) {
    namespace fs = std::filesystem;
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    // Asks the system instead of checking for a particular user: if writing is still allowed after
    // the right was taken away, tests built on file rights would prove nothing.
    const bool enforced = ::access(dir.c_str(), W_OK) != 0;
    fs::permissions(dir, fs::perms::owner_all);
    return enforced;
}

// Every value is text here, numbers included. Integers appear only once a row is updated.
std::vector<SceneRow> freshInstallRows() {
    return {{1, "menu", "1", "text"},         {2, "Bathroom", "0", "text"},
            {3, "Bedroom", "0", "text"},      {4, "Kitchen", "0", "text"},
            {5, "Living Hall", "0", "text"},  {6, "Garden", "0", "text"},
            {7, "languageValue", "3", "text"}};
}

}  // namespace lv::test
