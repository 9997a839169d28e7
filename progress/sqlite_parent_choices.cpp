// The parent area's choices in their own table, parentChoices: one row per switch, 1 for on.
#include <utility>

#include "progress/sql_statement.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

namespace {

const std::pair<const char*, bool ParentChoices::*> kChoiceRows[] = {
    {"music", &ParentChoices::music},
    {"sounds", &ParentChoices::sounds},
    {"banner", &ParentChoices::banner},
};

}  // namespace

bool SqliteProgressStore::hasParentChoicesTable() {
    SqlStatement query(db_,
                       "SELECT name FROM sqlite_master WHERE type='table' AND "
                       "name='parentChoices'",
                       console_, "looking for the grown-ups' choices");
    return query.nextRow();
}

ParentChoices SqliteProgressStore::readParentChoices() {
    ParentChoices choices;
    // The table is made by the first choice a grown-up makes; until then everything is on,
    // and nothing is said about a table that is not there.
    if (!hasParentChoicesTable()) return choices;
    for (const auto& [name, field] : kChoiceRows) {
        // Only a plain 0 switches off: a value edited by hand into something else leaves on.
        SqlStatement query(db_, "SELECT isOn IS NOT 0 FROM parentChoices WHERE choice=?1", console_,
                           "reading a grown-ups' choice");
        query.bindText(1, name);
        if (query.nextRow()) choices.*field = query.columnNumber(0) != 0;
    }
    return choices;
}

void SqliteProgressStore::writeParentChoices(const ParentChoices& choices) {
    if (!runSql(db_, "BEGIN", console_, "starting the grown-ups' choices")) return;
    if (insertParentChoices(choices)) {
        if (runSql(db_, "COMMIT", console_, "writing the grown-ups' choices")) return;
    }
    runSql(db_, "ROLLBACK", console_, "undoing the grown-ups' choices");
}

bool SqliteProgressStore::insertParentChoices(const ParentChoices& choices) {
    if (!runSql(db_,
                "CREATE TABLE IF NOT EXISTS parentChoices (choice TEXT PRIMARY KEY, "
                "isOn INTEGER NOT NULL)",
                console_, "creating the grown-ups' choices")) {
        return false;
    }
    for (const auto& [name, field] : kChoiceRows) {
        SqlStatement write(db_, "INSERT OR REPLACE INTO parentChoices VALUES (?1, ?2)", console_,
                           "writing a grown-ups' choice");
        write.bindText(1, name);
        write.bindInt(2, choices.*field ? 1 : 0);
        if (!write.run()) return false;
    }
    return true;
}

}  // namespace lv
