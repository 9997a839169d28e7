#pragma once

#include <sqlite3.h>

#include <memory>

#include "progress/progress_change.h"
#include "progress/progress_memory.h"
#include "progress/progress_store.h"

namespace lv {

// The progress statements on one SQLite connection: a connection of its own to data.db, or
// the run's in-memory database, which it borrows and never closes.
class SqliteProgressStore : public ProgressStore {
  public:
    enum class Connection { Owned, Borrowed };
    SqliteProgressStore(sqlite3* db, Connection connection, ProgressMemory::Impl& memory,
                        Console& console);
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
    void recordWordFound(const WordFind& find) override;
    void recordRound(const RoundRecord& round) override;
    void recordQuizRun(const QuizRun& run) override;
    void addTimePlayed(const PlayedDay& played) override;
    ChildProgress readChildProgress() override;
    void resetProgress() override;
    bool inMemory() const override { return connection_ == Connection::Borrowed; }

  private:
    bool hasParentChoicesTable();
    bool hasTable(const char* name);
    void write(const ProgressChange& change);
    void writeOnWriter(const ProgressChange& change);
    void writeToMemory(const ProgressChange& change, Console& console);
    // Where reads come from: the file, unless memory holds changes the file has not taken.
    sqlite3* readFrom() const;

    sqlite3* db_;
    // An owned connection, shared with the writes still on their way to the file, so that it
    // stays open for them after the scene has gone.
    std::shared_ptr<sqlite3> file_;
    Connection connection_;
    ProgressMemory::Impl& memory_;
    Console& console_;
};

}  // namespace lv
