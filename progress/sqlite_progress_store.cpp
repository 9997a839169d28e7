#include "progress/sqlite_progress_store.h"

#include <vector>

#include "platform/services/console.h"
#include "platform/services/write_queue.h"
#include "progress/sql_statement.h"

namespace lv {

namespace {

// For the memory's copy of a change that the file's own write reports on.
class Unsaid : public Console {
  public:
    void print(const std::string&) override {}
};

}  // namespace

SqliteProgressStore::SqliteProgressStore(sqlite3* db, Connection connection,
                                         ProgressMemory::Impl& memory, Console& console)
    : db_(db), connection_(connection), memory_(memory), console_(console) {
    if (connection_ == Connection::Owned) file_.reset(db, sqlite3_close);
}

SqliteProgressStore::~SqliteProgressStore() = default;

sqlite3* SqliteProgressStore::readFrom() const {
    return memory_.holdsUnsaved() ? memory_.db : db_;
}

void SqliteProgressStore::createTables() {
    write({ProgressChange::Kind::CreateTables});
}

bool SqliteProgressStore::hasRow(const std::string& name) {
    SqlStatement query(readFrom(), "SELECT value FROM sceneData WHERE sceneName=?1", console_,
                       "looking for a row");
    query.bindText(1, name);
    return query.nextRow();
}

std::optional<double> SqliteProgressStore::readValue(const std::string& name) {
    // When several rows share a name, the newest one counts.
    SqlStatement query(readFrom(),
                       "SELECT value FROM sceneData WHERE sceneName=?1 ORDER BY id DESC LIMIT 1",
                       console_, "reading a row");
    query.bindText(1, name);
    if (!query.nextRow()) return std::nullopt;
    return query.columnNumber(0);
}

void SqliteProgressStore::seed() {
    write({ProgressChange::Kind::Seed});
}

void SqliteProgressStore::writeLanguage(int index) {
    write({ProgressChange::Kind::Language, {}, index});
}

void SqliteProgressStore::markFinished(const std::string& room) {
    write({ProgressChange::Kind::RoomFinished, room});
}

void SqliteProgressStore::insertTutorialMarker() {
    write({ProgressChange::Kind::TutorialMarker});
}

void SqliteProgressStore::writeToMemory(const ProgressChange& change, Console& console) {
    std::vector<ProgressChange> one{change};
    writeChanges(memory_.db, one, console);
}

void SqliteProgressStore::writeOnWriter(const ProgressChange& change) {
    // The memory shows the change from now on, so that whatever reads next (this scene, or the
    // next one built) sees it while the file is still being written; reads keep to the memory
    // until the writer is done, which leaves the file to the writer.
    Unsaid unsaid;
    const bool shown = memory_.holdsUnsaved() || memory_.startHolding(db_, unsaid);
    if (shown) {
        writeToMemory(change, unsaid);
        memory_.hold(change);
    }
    memory_.sendToFile(file_, change, shown, console_);
    // A file that cannot even be copied has no stand-in to read from: the write ends first.
    if (!shown) memory_.writer->waitIdle();
}

void SqliteProgressStore::write(const ProgressChange& change) {
    if (connection_ == Connection::Borrowed) {
        writeToMemory(change, console_);
        return;
    }
    // Once the memory stands in for the file, nothing more is written in the background.
    if (memory_.writer && !memory_.replacesFile) {
        writeOnWriter(change);
        return;
    }
    // What the file has not taken yet goes in together with this change, in the order the run
    // made them.
    const bool wasHolding = memory_.holdsUnsaved();
    if (wasHolding) writeToMemory(change, console_);
    memory_.hold(change);
    const auto outcome = writeChanges(db_, memory_.unsaved, console_);
    if (outcome.result != ChangeOutcome::Result::NotTaken) {
        if (wasHolding) {
            console_.print("data.db: the progress kept in memory is written to the file now");
        }
        memory_.saved();
        return;
    }
    if (wasHolding) return;  // already said, and the memory has it
    if (!memory_.startHolding(db_, console_)) {
        console_.print(std::string("data.db: ") + change.purpose() + " failed: " + outcome.message +
                       "; the file cannot be read either, so it is lost");
        memory_.saved();
        return;
    }
    writeToMemory(change, console_);
    console_.print(std::string("data.db: ") + change.purpose() + " failed: " + outcome.message +
                   "; this run's progress is kept in memory and written with the next change");
}

}  // namespace lv
