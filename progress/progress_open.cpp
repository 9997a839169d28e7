#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/services/console.h"
#include "progress/progress_memory.h"
#include "progress/progress_store.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

namespace {

namespace fs = std::filesystem;

// What lies at the database's path before SQLite is allowed near it. A file that does not start
// like a database is never opened at all: SQLite could otherwise write into it (a hot journal
// beside it, or the first CREATE TABLE of an empty-looking file).
enum class FileState { Missing, Empty, Database, NotDatabase, Unreadable };

FileState inspect(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileState::Missing;
    if (ec) return FileState::Unreadable;
    if (status.type() != fs::file_type::regular) return FileState::NotDatabase;
    const auto size = fs::file_size(path, ec);
    if (ec) return FileState::Unreadable;
    if (size == 0) return FileState::Empty;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FileState::Unreadable;
    static constexpr char kHeader[] = "SQLite format 3";  // 16 bytes with its terminator
    std::array<char, sizeof kHeader> head{};
    in.read(head.data(), head.size());
    if (!in || std::memcmp(head.data(), kHeader, sizeof kHeader) != 0) {
        return FileState::NotDatabase;
    }
    return FileState::Database;
}

// Reads the whole structure without writing anything; false for a damaged file.
bool readsCleanly(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    bool clean = false;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const auto* answer = sqlite3_column_text(check, 0);
        clean = answer && std::strcmp(reinterpret_cast<const char*>(answer), "ok") == 0;
    }
    sqlite3_finalize(check);
    return clean;
}

bool canWrite(sqlite3* db, const std::string& dir) {
    // The rollback journal is created beside the file, so the directory must be writable too.
    return sqlite3_db_readonly(db, "main") == 0 && ::access(dir.c_str(), W_OK | X_OK) == 0;
}

class Opener {
  public:
    Opener(const std::string& dir, Console& console, ProgressMemory& memory)
        : dir_(dir), path_(dir + "/data.db"), console_(console), memory_(memory) {}

    std::unique_ptr<ProgressStore> open() {
        if (memory_.inUse()) return inMemory();
        switch (inspect(path_)) {
            case FileState::NotDatabase:
                return fallBack("is not a progress database");
            case FileState::Unreadable:
                return fallBack("cannot be read");
            default:
                break;
        }
        sqlite3* db = nullptr;
        const int rc = sqlite3_open_v2(path_.c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string why = std::string("cannot be opened (") + sqlite3_errmsg(db) + ")";
            sqlite3_close(db);
            return fallBack(why);
        }
        if (!readsCleanly(db)) {
            sqlite3_close(db);
            return fallBack("is damaged");
        }
        if (!canWrite(db, dir_)) {
            auto store = fallBack("cannot be written", db);
            sqlite3_close(db);
            return store;
        }
        return std::make_unique<SqliteProgressStore>(db, SqliteProgressStore::Connection::Owned,
                                                     console_);
    }

  private:
    std::unique_ptr<ProgressStore> fallBack(const std::string& why, sqlite3* readable = nullptr) {
        console_.print(path_ + " " + why +
                       "; progress of this run is kept in memory and the file is left as it is");
        memory_.impl().takeOver(console_, readable);
        return inMemory();
    }

    std::unique_ptr<ProgressStore> inMemory() {
        return std::make_unique<SqliteProgressStore>(
            memory_.impl().takeOver(console_), SqliteProgressStore::Connection::Borrowed, console_);
    }

    std::string dir_;
    std::string path_;
    Console& console_;
    ProgressMemory& memory_;
};

}  // namespace

std::unique_ptr<ProgressStore> ProgressStore::open(const std::string& documentsDir,
                                                   Console& console, ProgressMemory& memory) {
    return Opener(documentsDir, console, memory).open();
}

bool roomFinished(ProgressStore& store, const std::string& room, Console& console) {
    const auto value = store.readValue(room);
    if (!value) {
        console.print("data.db: no row for " + room + "; it counts as not finished");
        return false;
    }
    return *value >= kRoomFinishedValue;
}

}  // namespace lv
