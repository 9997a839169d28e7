// Reset progress from the parent area: the store goes back to what a first run finds.
#include "progress/sqlite_progress_store.h"

namespace lv {

void SqliteProgressStore::resetProgress() {
    write({ProgressChange::Kind::Reset});
}

}  // namespace lv
