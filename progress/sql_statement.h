#pragma once

#include <sqlite3.h>

#include <string>

namespace lv {

class Console;

// One prepared statement, finalized with the object. Failures are reported on the console
// with the statement's purpose and SQLite's message; the caller goes on either way.
class SqlStatement {
  public:
    SqlStatement(sqlite3* db, const char* sql, Console& console, const char* purpose);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    bool ok() const { return stmt_ != nullptr && !failed_; }
    // Parameters count from 1.
    void bindText(int index, const std::string& text);
    void bindInt(int index, int value);
    // Steps once: true when a row came back.
    bool nextRow();
    // Runs to the end; false on failure.
    bool run();
    double columnNumber(int column) const;

  private:
    void report(const char* what);

    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    Console& console_;
    const char* purpose_;
    bool failed_ = false;
};

// Runs a statement without parameters, such as BEGIN or a CREATE TABLE.
bool runSql(sqlite3* db, const char* sql, Console& console, const char* purpose);

}  // namespace lv
