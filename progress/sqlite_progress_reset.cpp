// Reset progress from the parent area: the store goes back to what a first run finds.
#include "progress/sql_statement.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

void SqliteProgressStore::resetProgress() {
    // One transaction: a stop in the middle leaves the progress as it was, never half of it.
    if (!runSql(db_, "BEGIN", console_, "starting the reset")) return;
    if (deleteProgressRows()) {
        if (runSql(db_, "COMMIT", console_, "writing the reset")) return;
    }
    runSql(db_, "ROLLBACK", console_, "undoing the reset");
}

bool SqliteProgressStore::deleteProgressRows() {
    // The row numbers start again from 1 too, so the seeding that follows writes the very rows
    // of a fresh install. sqlite_sequence exists once sceneData has been created.
    return runSql(db_, "DELETE FROM sceneData", console_, "removing the progress rows") &&
           runSql(db_, "DELETE FROM sqlite_sequence WHERE name='sceneData'", console_,
                  "numbering the progress rows from 1");
}

}  // namespace lv
