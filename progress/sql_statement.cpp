/*
 * Runs one SQLite statement from preparation to finalization and turns its errors into a state
 * that the caller can check once, at the end. After the first error the binds and steps do
 * nothing, so a caller can bind, step and loop without testing each call. Values are bound before
 * the first step, and columns are read only while nextRow() has just returned true.
 */
#include "progress/sql_statement.h"

#include "platform/services/console.h"

namespace lv {

SqlStatement::SqlStatement(sqlite3* db, const char* sql, Console& console, const char* purpose)
    : db_(db), console_(&console), purpose_(purpose) {
    prepare(sql);
}

SqlStatement::SqlStatement(sqlite3* db, const char* sql) : db_(db) {
    prepare(sql);
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

void SqlStatement::prepare(const char* sql) {
    const int rc = sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        fail(rc, "cannot be prepared");
        // A failed prepare leaves a null statement, which sqlite3_finalize accepts.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

void SqlStatement::fail(int code, const char* what) {
    if (failed_) return;
    failed_ = true;
    errorCode_ = code;
    // Copied at once, since the next call on the connection may replace SQLite's text.
    errorMessage_ = sqlite3_errmsg(db_);
    if (console_) {
        console_->print(std::string("data.db: ") + purpose_ + " " + what + ": " + errorMessage_);
    }
}

void SqlStatement::bindText(int index, const std::string& text) {
    if (!ok()) return;
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's string may be gone before the
    // statement is stepped.
    const int rc = sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) fail(rc, "cannot take its value");
}

void SqlStatement::bindInt(int index, int value) {
    if (!ok()) return;
    const int rc = sqlite3_bind_int(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc, "cannot take its value");
}

void SqlStatement::bindInt64(int index, std::int64_t value) {
    if (!ok()) return;
    const int rc = sqlite3_bind_int64(stmt_, index, value);
    if (rc != SQLITE_OK) fail(rc, "cannot take its value");
}

bool SqlStatement::nextRow() {
    if (!ok()) return false;
    const int rc = sqlite3_step(stmt_);
    switch (rc) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            fail(rc, "failed");
            return false;
    }
}

bool SqlStatement::run() {
    while (nextRow()) {
    }
    // nextRow() returns false both at the end and on failure; ok() tells the two apart.
    return ok();
}

double SqlStatement::columnNumber(int column) const {
    // SQLite turns the seeded text '0' and the updated integer 6 alike into numbers.
    return sqlite3_column_double(stmt_, column);
}

std::int64_t SqlStatement::columnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string SqlStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    // The byte count is asked for after the text, so it measures the UTF-8 form, and text with a
    // zero byte inside is kept whole.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
}

}  // namespace lv
