#pragma once

#include <sqlite3.h>

#include "progress/progress_store.h"

namespace lv {

// The run's in-memory database: the same tables and statements as data.db, kept until the
// app ends.
struct ProgressMemory::Impl {
    Impl() = default;
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Opens the in-memory database on first use. A copy of `from` (a readable data.db that
    // cannot be written), when given, becomes its starting content, so the child keeps what
    // was already done.
    sqlite3* takeOver(Console& console, sqlite3* from = nullptr);

    sqlite3* db = nullptr;
};

}  // namespace lv
