#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>

namespace lv {

class Console;

// One prepared statement, finalized with the object. Failures are reported on the console
// with the statement's purpose and SQLite's message, or, for a statement made without a
// console, only kept for the caller to look at; the caller goes on either way.
class SqlStatement {
  public:
    SqlStatement(sqlite3* db, const char* sql, Console& console, const char* purpose);
    // Reports nothing: the caller decides what a failure means.
    SqlStatement(sqlite3* db, const char* sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return stmt_ != nullptr && !failed_; }
    // The SQLite result code and message of the first failure.
    int errorCode() const { return errorCode_; }
    const std::string& errorMessage() const { return errorMessage_; }
    // Parameters count from 1.
    void bindText(int index, const std::string& text);
    void bindInt(int index, int value);
    void bindInt64(int index, std::int64_t value);
    // Steps once: true when a row came back.
    bool nextRow();
    // Runs to the end; false on failure.
    bool run();
    double columnNumber(int column) const;
    std::int64_t columnInt64(int column) const;
    // Empty for NULL.
    std::string columnText(int column) const;

  private:
    void prepare(const char* sql);
    void fail(int code, const char* what);

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    Console* console_ = nullptr;
    const char* purpose_ = "";
    bool failed_ = false;
    int errorCode_ = SQLITE_OK;
    std::string errorMessage_;
};

}  // namespace lv
