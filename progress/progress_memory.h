#pragma once

#include <sqlite3.h>

#include <memory>
#include <vector>

#include "progress/file_backlog.h"
#include "progress/progress_change.h"
#include "progress/progress_store.h"

namespace lv {

// The run's in-memory database, with the same tables and statements as data.db. It serves in
// two ways: in place of a data.db that cannot be used at all, for the rest of the run; or, while
// data.db does not take the run's writes (a full disk), as the file's rows with the changes it
// has not taken yet, until a later write takes them all.
struct ProgressMemory::Impl {
    Impl() = default;
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // From now on the memory stands in for data.db. A copy of `from` (a readable data.db that
    // cannot be written), when given, becomes its starting content, so the child keeps what
    // was already done; memory that already holds changes not yet written keeps them instead.
    sqlite3* takeOver(Console& console, sqlite3* from = nullptr);

    // Whether the file is behind: reads then come from memory.
    bool holdsUnsaved() const { return !unsaved.empty(); }
    // Starts holding what the file did not take: the memory becomes a copy of `file`, on which
    // the caller then makes the change. False when the file cannot be read either.
    bool startHolding(sqlite3* file, Console& console);
    // Adds a change the file has not taken yet. A repeat of one already waiting is not kept
    // twice; a language write replaces the one before it.
    void hold(const ProgressChange& change);
    // Everything held has reached the file.
    void saved();

    // Hands `change` to the writer, to be written on `file` after everything handed in before
    // it; what the write says goes to `console` when its result is back.
    void sendToFile(std::shared_ptr<sqlite3> file, const ProgressChange& change,
                    bool shownFromMemory, Console& console);

    sqlite3* db = nullptr;
    bool replacesFile = false;
    // In the order they were made. With a writer, also the changes on their way to the file:
    // reads come from here until the file has them.
    std::vector<ProgressChange> unsaved;
    // Where data.db is written; none: on the event thread, as each change is made.
    WriteQueue* writer = nullptr;
    // Writes handed to the writer whose result has not come back yet.
    int inFlight = 0;

  private:
    bool open(Console& console);

    // The writer's own state: only the writer thread touches it, and it outlives this memory
    // for as long as a write still needs it.
    std::shared_ptr<FileBacklog> backlog_ = std::make_shared<FileBacklog>();
    // Results that come back after this memory has gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lv
