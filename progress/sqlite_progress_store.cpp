#include "progress/sqlite_progress_store.h"

#include <utility>

#include "progress/sql_statement.h"

namespace lv {

namespace {

// The first-run rows in the order they are written. The values go in as texts; only the
// updates later write integers.
const std::pair<const char*, const char*> kSeedRows[] = {
    {"menu", "1"},        {"Bathroom", "0"}, {"Bedroom", "0"},       {"Kitchen", "0"},
    {"Living Hall", "0"}, {"Garden", "0"},   {"languageValue", "3"},
};

}  // namespace

SqliteProgressStore::SqliteProgressStore(sqlite3* db, Connection connection, Console& console)
    : db_(db), connection_(connection), console_(console) {}

SqliteProgressStore::~SqliteProgressStore() {
    if (connection_ == Connection::Owned) sqlite3_close(db_);
}

void SqliteProgressStore::createTables() {
    runSql(db_,
           "CREATE TABLE IF NOT EXISTS sceneData (id INTEGER PRIMARY KEY autoincrement, "
           "sceneName, value);",
           console_, "creating sceneData");
    runSql(db_,
           "CREATE TABLE IF NOT EXISTS facebookData (id INTEGER PRIMARY KEY autoincrement, "
           "firstName,lastName,facebookID);",
           console_, "creating facebookData");
}

bool SqliteProgressStore::hasRow(const std::string& name) {
    SqlStatement query(db_, "SELECT value FROM sceneData WHERE sceneName=?1", console_,
                       "looking for a row");
    query.bindText(1, name);
    return query.nextRow();
}

std::optional<double> SqliteProgressStore::readValue(const std::string& name) {
    // When several rows share a name, the newest one counts.
    SqlStatement query(db_,
                       "SELECT value FROM sceneData WHERE sceneName=?1 ORDER BY id DESC LIMIT 1",
                       console_, "reading a row");
    query.bindText(1, name);
    if (!query.nextRow()) return std::nullopt;
    return query.columnNumber(0);
}

void SqliteProgressStore::seed() {
    // One transaction, so that a stop in the middle can never leave the first-run marker
    // without the room rows.
    if (!runSql(db_, "BEGIN", console_, "starting the first-run rows")) return;
    if (insertSeedRows()) {
        if (runSql(db_, "COMMIT", console_, "writing the first-run rows")) return;
    }
    runSql(db_, "ROLLBACK", console_, "undoing the first-run rows");
}

bool SqliteProgressStore::insertSeedRows() {
    for (const auto& [name, value] : kSeedRows) {
        SqlStatement insert(db_, "INSERT INTO sceneData VALUES (NULL, ?1, ?2)", console_,
                            "inserting a first-run row");
        insert.bindText(1, name);
        insert.bindText(2, value);
        if (!insert.run()) return false;
    }
    return true;
}

void SqliteProgressStore::writeLanguage(int index) {
    SqlStatement update(db_, "UPDATE sceneData SET value=?1 WHERE sceneName='languageValue'",
                        console_, "writing the language");
    update.bindInt(1, index);
    update.run();
}

void SqliteProgressStore::markFinished(const std::string& room) {
    SqlStatement update(db_, "UPDATE sceneData SET value=6 WHERE sceneName=?1", console_,
                        "marking a room finished");
    update.bindText(1, room);
    update.run();
}

void SqliteProgressStore::insertTutorialMarker() {
    runSql(db_, "INSERT INTO sceneData VALUES (NULL, 'scenetutorial','1');", console_,
           "inserting the tutorial marker");
}

}  // namespace lv
