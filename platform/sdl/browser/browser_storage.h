#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lv {

class Console;

// The documents folder of the page, kept in the browser's IndexedDB (storage.pre.js). What the
// folder held is loaded once at start-up; after that every change to a file in it is saved at
// the end of the pass that made it, and again when the page is shown, hidden or left. Each save
// first merges what another tab of the page stored meanwhile into this tab's progress. Where
// the browser refuses to store it for good (private mode, no quota) the progress lives in
// memory only, told on the console and in the parent area; a later save that goes through is
// told too.
class BrowserStorage {
  public:
    BrowserStorage(std::string dir, Console& console);

    const std::string& dir() const { return dir_; }
    // True once the first load has ended, either way.
    bool ready();
    // Saves the folder if a file in it changed since the last look.
    void saveChanges();
    // True while the progress is not being stored.
    bool memoryOnly() const { return memoryOnly_; }

    // The stored copy (left by the page in the merge folder) merged into this tab's data.db:
    // bit 1 when data.db now holds what the stored copy lacks, bit 2 when it took rows from
    // it; -1 when the merge failed (told on the console), data.db then as it was.
    int mergeStored();

  private:
    struct Stamp {
        std::string name;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::vector<Stamp> stamps() const;
    void tellMemoryOnly();

    std::string dir_;
    Console& console_;
    std::vector<Stamp> saved_;
    bool ready_ = false;
    bool memoryOnly_ = false;
};

}  // namespace lv
