/*
 * Merges each new change into the list still owed to the file, tries that whole list in one
 * transaction, and turns the outcome into console lines and a caught-up flag for another thread to
 * use.
 */
#include "progress/file_backlog.h"

#include "platform/services/console.h"

namespace lv {

namespace {

// Keeps what a write says, so that the event thread can print it.
class CollectedLines : public Console {
  public:
    explicit CollectedLines(std::vector<std::string>& lines) : lines_(lines) {}
    void print(const std::string& line) override { lines_.push_back(line); }

  private:
    std::vector<std::string>& lines_;
};

}  // namespace

CommitReport FileBacklog::commit(sqlite3* file, const ProgressChange& change,
                                 bool shownFromMemory) {
    CommitReport report;
    CollectedLines console(report.lines);
    // Taken before the new change is held, since after that the list is never empty.
    const bool wasBehind = !waiting_.empty();
    holdChange(waiting_, change);
    const auto outcome = writeChanges(file, waiting_, console);
    if (outcome.result != ChangeOutcome::Result::NotTaken) {
        if (wasBehind) {
            console.print("data.db: the progress kept in memory is written to the file now");
        }
        // A successful write leaves the changes it wrote in the list; without this they would be
        // written again next time.
        waiting_.clear();
        return report;
    }
    if (wasBehind) {  // already said, and the memory has it
        report.caughtUp = false;
        return report;
    }
    if (!shownFromMemory) {
        console.print(std::string("data.db: ") + change.purpose() + " failed: " + outcome.message +
                      "; the file cannot be read either, so it is lost");
        // Nothing waited before, so this drops just the new change, and caughtUp stays true.
        waiting_.clear();
        return report;
    }
    console.print(std::string("data.db: ") + change.purpose() + " failed: " + outcome.message +
                  "; this run's progress is kept in memory and written with the next change");
    report.caughtUp = false;
    return report;
}

}  // namespace lv
