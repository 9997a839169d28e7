#include "progress/sql_statement.h"

#include "platform/services/console.h"

namespace lv {

SqlStatement::SqlStatement(sqlite3* db, const char* sql, Console& console, const char* purpose)
    : db_(db), console_(console), purpose_(purpose) {
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
        report("cannot be prepared");
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

void SqlStatement::report(const char* what) {
    failed_ = true;
    console_.print(std::string("data.db: ") + purpose_ + " " + what + ": " + sqlite3_errmsg(db_));
}

void SqlStatement::bindText(int index, const std::string& text) {
    if (!ok()) return;
    if (sqlite3_bind_text(stmt_, index, text.c_str(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        report("cannot take its value");
    }
}

void SqlStatement::bindInt(int index, int value) {
    if (!ok()) return;
    if (sqlite3_bind_int(stmt_, index, value) != SQLITE_OK) report("cannot take its value");
}

bool SqlStatement::nextRow() {
    if (!ok()) return false;
    switch (sqlite3_step(stmt_)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            report("failed");
            return false;
    }
}

bool SqlStatement::run() {
    while (nextRow()) {
    }
    return ok();
}

double SqlStatement::columnNumber(int column) const {
    // SQLite turns the seeded text '0' and the updated integer 6 alike into numbers.
    return sqlite3_column_double(stmt_, column);
}

bool runSql(sqlite3* db, const char* sql, Console& console, const char* purpose) {
    return SqlStatement(db, sql, console, purpose).run();
}

}  // namespace lv
