#include "progress/progress_memory.h"

#include <string>

#include "platform/services/console.h"
#include "platform/services/write_queue.h"

namespace lv {

namespace {

// Copies every page of `from` into `to`; false with SQLite's message on the console if not.
bool copyDatabase(sqlite3* to, sqlite3* from, Console& console) {
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    int rc = sqlite3_errcode(to);
    if (copy) {
        const int stepped = sqlite3_backup_step(copy, -1);
        rc = sqlite3_backup_finish(copy);
        if (stepped != SQLITE_DONE && stepped != SQLITE_OK) rc = stepped;
    }
    if (rc == SQLITE_OK) return true;
    console.print(std::string("data.db: its rows cannot be copied into memory: ") +
                  sqlite3_errstr(rc));
    return false;
}

}  // namespace

ProgressMemory::ProgressMemory() : impl_(std::make_unique<Impl>()) {}
ProgressMemory::~ProgressMemory() = default;
bool ProgressMemory::replacesFile() const {
    return impl_->replacesFile;
}
void ProgressMemory::writeOn(WriteQueue* writer) {
    impl_->writer = writer;
}

ProgressMemory::Impl::~Impl() {
    sqlite3_close(db);
}

bool ProgressMemory::Impl::open(Console& console) {
    if (db) return true;
    if (sqlite3_open(":memory:", &db) == SQLITE_OK) return true;
    console.print(std::string("progress memory cannot be opened: ") + sqlite3_errmsg(db));
    return false;
}

sqlite3* ProgressMemory::Impl::takeOver(Console& console, sqlite3* from) {
    if (replacesFile) return db;
    replacesFile = true;
    const bool fresh = db == nullptr;
    open(console);
    if (fresh && from) copyDatabase(db, from, console);
    // Nothing is written to the file any more, so nothing waits for it.
    unsaved.clear();
    return db;
}

bool ProgressMemory::Impl::startHolding(sqlite3* file, Console& console) {
    // Memory that already stands in for the file has the run's rows.
    if (replacesFile) return true;
    sqlite3_close(db);
    db = nullptr;
    return open(console) && copyDatabase(db, file, console);
}

void ProgressMemory::Impl::hold(const ProgressChange& change) {
    holdChange(unsaved, change);
}

void ProgressMemory::Impl::sendToFile(std::shared_ptr<sqlite3> file, const ProgressChange& change,
                                      bool shownFromMemory, Console& console) {
    ++inFlight;
    auto report = std::make_shared<CommitReport>();
    writer->push([backlog = backlog_, file = std::move(file), change, shownFromMemory,
                  report] { *report = backlog->commit(file.get(), change, shownFromMemory); },
                 [this, alive = std::weak_ptr<bool>(alive_), report, &console] {
                     if (alive.expired()) return;
                     for (const auto& line : report->lines) console.print(line);
                     // The results come back in the order the writes were made, so the last one
                     // says whether the file has everything.
                     if (--inFlight == 0 && report->caughtUp) saved();
                 });
}

void ProgressMemory::Impl::saved() {
    unsaved.clear();
    if (replacesFile) return;
    sqlite3_close(db);
    db = nullptr;
}

}  // namespace lv
