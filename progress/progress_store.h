#pragma once

#include <memory>
#include <optional>
#include <string>

#include "progress/child_progress.h"
#include "progress/parent_choices.h"

namespace lv {

class Console;
class WriteQueue;

// A room row holds this once the room is finished; anything below means not finished.
inline constexpr int kRoomFinishedValue = 6;

// The run's progress where data.db does not have it. Owned by the app so that every scene of
// the run sees the same rows: once one scene has fallen back to it, every later connection of
// the run uses it too; and a change the file did not take (a full disk) is kept here, shown by
// every connection and written with the next change that the file takes.
class ProgressMemory {
  public:
    ProgressMemory();
    ~ProgressMemory();
    ProgressMemory(const ProgressMemory&) = delete;
    ProgressMemory& operator=(const ProgressMemory&) = delete;
    struct Impl;
    Impl& impl() { return *impl_; }
    // True once progress of this run lives here instead of in data.db.
    bool replacesFile() const;
    // From now on data.db is written on `writer` (none: on the calling thread, as each change
    // is made). Reads still see every change at once; a change is on disk once the writer has
    // run it, and the writer's owner waits for that before the run ends.
    void writeOn(WriteQueue* writer);

  private:
    std::unique_ptr<Impl> impl_;
};

// One scene's connection to the progress database "data.db" in the documents directory.
// Every change is on disk when the call returns (with a writer: once the writer has run it, and
// every read sees it at once), or, where the file does not take it, kept in the run's memory
// and written again with the next change.
class ProgressStore {
  public:
    // Opens (and creates) data.db in `documentsDir`. A damaged file (not a database, or one
    // that fails its check) is kept beside it as data.db.damaged-<time> and a fresh store is
    // started. A file that cannot be opened or read (locked, no rights), or a directory that
    // cannot be written, is reported on the console and the store works on `memory` instead;
    // such a file is never changed.
    static std::unique_ptr<ProgressStore> open(const std::string& documentsDir, Console& console,
                                               ProgressMemory& memory);
    virtual ~ProgressStore() = default;

    virtual void createTables() = 0;
    // True when at least one row of that name exists.
    virtual bool hasRow(const std::string& name) = 0;
    // The newest row's value, as a number; none when there is no row.
    virtual std::optional<double> readValue(const std::string& name) = 0;
    // The first-run rows: menu, the five rooms and the language, all or none of them.
    virtual void seed() = 0;
    virtual void writeLanguage(int index) = 0;
    virtual void markFinished(const std::string& room) = 0;
    virtual void insertTutorialMarker() = 0;

    // The grown-ups' choices live in a table of their own that none of the progress readers
    // looks at, so a store keeps working unchanged for a version without the parent area.
    virtual ParentChoices readParentChoices() = 0;
    virtual void writeParentChoices(const ParentChoices& choices) = 0;
    // The child's record for the grown-ups (child_progress.h), in tables of their own that the
    // first write makes. A store without them reads as empty, says nothing and is not touched.
    virtual void recordWordFound(const WordFind& find) = 0;
    virtual void recordRound(const RoundRecord& round) = 0;
    virtual void recordQuizRun(const QuizRun& run) = 0;
    virtual void addTimePlayed(const PlayedDay& played) = 0;
    virtual ChildProgress readChildProgress() = 0;

    // Back to a first run: every progress row and the child's record go, in one transaction,
    // and the next menu seeds the store anew. The file stays, and so do the grown-ups' choices.
    virtual void resetProgress() = 0;
    // True when this connection works on the run's memory instead of data.db.
    virtual bool inMemory() const = 0;
};

// Whether `room` counts as finished. A missing room row (the app stopped in the middle of an
// older, non-transactional seeding, or a file edited by hand) counts as not finished and is
// reported on the console: the child then simply replays that room.
bool roomFinished(ProgressStore& store, const std::string& room, Console& console);

}  // namespace lv
