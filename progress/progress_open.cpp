#include <unistd.h>

#include <array>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "platform/services/console.h"
#include "platform/services/write_queue.h"
#include "progress/damaged_file.h"
#include "progress/progress_memory.h"
#include "progress/progress_store.h"
#include "progress/sqlite_progress_store.h"

namespace lv {

namespace {

namespace fs = std::filesystem;

// What lies at the database's path before SQLite is allowed near it. A file that does not start
// like a database is never opened at all: SQLite could otherwise write into it (a hot journal
// beside it, or the first CREATE TABLE of an empty-looking file).
enum class FileState { Missing, Empty, Database, NotDatabase, NotAFile, Unreadable };

FileState inspect(const std::string& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (status.type() == fs::file_type::not_found) return FileState::Missing;
    if (ec) return FileState::Unreadable;
    if (status.type() != fs::file_type::regular) return FileState::NotAFile;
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

// What reading the whole structure says about the file (the only write on the way is SQLite rolling
// back a write that a crash cut short). Only SQLite finding the bytes wrong makes it damaged; a
// file that is locked or cannot be read now is not.
enum class Check { Clean, Damaged, Unreadable };

Check checkOf(int sqliteCode) {
    const int primary = sqliteCode & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Check::Damaged
                                                                 : Check::Unreadable;
}

Check check(sqlite3* db, std::string& why) {
    sqlite3_stmt* query = nullptr;
    Check result = Check::Clean;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &query, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(query);
    if (rc == SQLITE_ROW) {
        const auto* answer = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        if (!answer || std::strcmp(answer, "ok") != 0) {
            result = Check::Damaged;
            why = answer ? answer : "no answer to its check";
        }
    } else {
        result = checkOf(rc);
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(query);
    return result;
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
        if (memory_.replacesFile()) return inMemory();
        switch (inspect(path_)) {
            case FileState::NotDatabase:
                return replaceDamaged("is not a progress database");
            case FileState::NotAFile:
                return fallBack("is not a file");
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
        std::string why;
        switch (check(db, why)) {
            case Check::Damaged:
                sqlite3_close(db);
                return replaceDamaged("is damaged (" + why + ")");
            case Check::Unreadable:
                sqlite3_close(db);
                return fallBack("cannot be read (" + why + ")");
            case Check::Clean:
                break;
        }
        if (!canWrite(db, dir_)) {
            auto store = fallBack("cannot be written", db);
            sqlite3_close(db);
            return store;
        }
        return std::make_unique<SqliteProgressStore>(db, SqliteProgressStore::Connection::Owned,
                                                     memory_.impl(), console_);
    }

  private:
    // A damaged file would make every later run a silent first run that saves nothing: its bytes
    // are kept under a new name and a fresh store takes its place. Where the rights say the file
    // is not ours to move, it stays as it is.
    std::unique_ptr<ProgressStore> replaceDamaged(const std::string& why) {
        if (setAside_ || ::access(dir_.c_str(), W_OK | X_OK) != 0 ||
            ::access(path_.c_str(), W_OK) != 0) {
            return fallBack(why);
        }
        std::string error;
        const auto kept = setAsideDamaged(path_, std::time(nullptr), error);
        if (!kept) return fallBack(why + " and cannot be set aside (" + error + ")");
        console_.print(path_ + " " + why + "; its bytes are kept as " + *kept +
                       " and a fresh store is started");
        setAside_ = true;
        return open();
    }

    std::unique_ptr<ProgressStore> fallBack(const std::string& why, sqlite3* readable = nullptr) {
        console_.print(path_ + " " + why +
                       "; progress of this run is kept in memory and the file is left as it is");
        memory_.impl().takeOver(console_, readable);
        return inMemory();
    }

    std::unique_ptr<ProgressStore> inMemory() {
        return std::make_unique<SqliteProgressStore>(memory_.impl().takeOver(console_),
                                                     SqliteProgressStore::Connection::Borrowed,
                                                     memory_.impl(), console_);
    }

    std::string dir_;
    std::string path_;
    Console& console_;
    ProgressMemory& memory_;
    // Once per open: a file that is damaged again straight after is not chased.
    bool setAside_ = false;
};

}  // namespace

std::unique_ptr<ProgressStore> ProgressStore::open(const std::string& documentsDir,
                                                   Console& console, ProgressMemory& memory) {
    // The checks read the whole file: a write still running would hold its lock.
    if (WriteQueue* writer = memory.impl().writer) writer->waitIdle();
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
