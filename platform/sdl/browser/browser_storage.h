#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lv {

class Console;

// The documents folder of the page, kept in the browser's IndexedDB. What the folder held is
// loaded once at start-up; after that every change to a file in it is saved at the end of the
// pass that made it, and again when the page is hidden or left. Where the browser refuses
// IndexedDB (private mode, no quota) the folder lives in memory only, told once.
class BrowserStorage {
  public:
    BrowserStorage(std::string dir, Console& console);

    const std::string& dir() const { return dir_; }
    // True once the first load has ended, either way.
    bool ready();
    // Saves the folder if a file in it changed since the last look.
    void saveChanges();

  private:
    struct Stamp {
        std::string name;
        std::int64_t size = 0;
        std::int64_t modified = 0;
        bool operator==(const Stamp&) const = default;
    };
    std::vector<Stamp> stamps() const;
    void tellIfMemoryOnly();

    std::string dir_;
    Console& console_;
    std::vector<Stamp> saved_;
    bool ready_ = false;
    bool memoryOnlyTold_ = false;
};

}  // namespace lv
