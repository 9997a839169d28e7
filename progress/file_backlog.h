#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

#include "progress/progress_change.h"

namespace lv {

// What one background write of data.db came to, for the event thread.
struct CommitReport {
    // Console lines, in the order the write would have printed them on the event thread.
    std::vector<std::string> lines;
    // The file holds every change made so far: nothing waits for a later write.
    bool caughtUp = true;
};

// The writer's side of data.db: the changes the file has not taken yet, kept on the writer
// thread and written again, together with the next change, in the order the run made them.
class FileBacklog {
  public:
    // Writes `change`, with all that waits, on `file`. `shownFromMemory`: the run's memory
    // shows the change until the file has it; without it, a change the file does not take
    // now is lost.
    CommitReport commit(sqlite3* file, const ProgressChange& change, bool shownFromMemory);

  private:
    std::vector<ProgressChange> waiting_;
};

}  // namespace lv
