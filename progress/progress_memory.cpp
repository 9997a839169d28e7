#include "progress/progress_memory.h"

#include <string>

#include "platform/services/console.h"

namespace lv {

ProgressMemory::ProgressMemory() : impl_(std::make_unique<Impl>()) {}
ProgressMemory::~ProgressMemory() = default;
bool ProgressMemory::inUse() const {
    return impl_->db != nullptr;
}

ProgressMemory::Impl::~Impl() {
    sqlite3_close(db);
}

sqlite3* ProgressMemory::Impl::takeOver(Console& console, sqlite3* from) {
    if (db) return db;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        console.print(std::string("progress memory cannot be opened: ") + sqlite3_errmsg(db));
    }
    if (from) {
        sqlite3_backup* copy = sqlite3_backup_init(db, "main", from, "main");
        if (copy) {
            sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
        }
        if (sqlite3_errcode(db) != SQLITE_OK) {
            console.print(std::string("data.db: its rows cannot be copied into memory: ") +
                          sqlite3_errmsg(db));
        }
    }
    return db;
}

}  // namespace lv
