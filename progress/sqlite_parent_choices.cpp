// The parent area's choices in their own table, parentChoices: one row per switch, 1 for on.
#include "progress/sql_statement.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

bool SqliteProgressStore::hasParentChoicesTable() {
    SqlStatement query(readFrom(),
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
    for (const auto& row : kParentChoiceRows) {
        // Only a plain 0 or 1 moves a switch from its default: a value edited by hand into
        // something else leaves it where it was.
        SqlStatement query(readFrom(), "SELECT isOn IS ?2 FROM parentChoices WHERE choice=?1",
                           console_, "reading a grown-ups' choice");
        query.bindText(1, row.name);
        query.bindInt(2, row.byDefault ? 0 : 1);
        if (query.nextRow() && query.columnNumber(0) != 0) choices.*row.field = !row.byDefault;
    }
    return choices;
}

void SqliteProgressStore::writeParentChoices(const ParentChoices& choices) {
    write({.kind = ProgressChange::Kind::ParentChoices, .choices = choices});
}

}  // namespace lv
