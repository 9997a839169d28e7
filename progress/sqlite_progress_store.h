#pragma once

#include <sqlite3.h>

#include "progress/progress_store.h"

namespace lv {

// The progress statements on one SQLite connection: a connection of its own to data.db, or
// the run's shared in-memory database, which it borrows and never closes.
class SqliteProgressStore : public ProgressStore {
  public:
    enum class Connection { Owned, Borrowed };
    SqliteProgressStore(sqlite3* db, Connection connection, Console& console);
    ~SqliteProgressStore() override;
    SqliteProgressStore(const SqliteProgressStore&) = delete;
    SqliteProgressStore& operator=(const SqliteProgressStore&) = delete;

    void createTables() override;
    bool hasRow(const std::string& name) override;
    std::optional<double> readValue(const std::string& name) override;
    void seed() override;
    void writeLanguage(int index) override;
    void markFinished(const std::string& room) override;
    void insertTutorialMarker() override;
    ParentChoices readParentChoices() override;
    void writeParentChoices(const ParentChoices& choices) override;
    void resetProgress() override;
    bool inMemory() const override { return connection_ == Connection::Borrowed; }

  private:
    bool insertSeedRows();
    bool hasParentChoicesTable();
    bool insertParentChoices(const ParentChoices& choices);
    bool deleteProgressRows();

    sqlite3* db_;
    Connection connection_;
    Console& console_;
};

}  // namespace lv
