#pragma once

#include <memory>
#include <optional>
#include <string>

namespace lv {

class Console;

// Progress kept for this run only, when data.db cannot be used. Owned by the app so that
// every scene of the run sees the same rows.
class ProgressMemory {
  public:
    ProgressMemory();
    ~ProgressMemory();
    struct Impl;
    Impl& impl() { return *impl_; }

  private:
    std::unique_ptr<Impl> impl_;
};

// One scene's connection to the progress database "data.db" in the documents directory.
class ProgressStore {
  public:
    // Opens (and creates) data.db in `documentsDir`. A file that cannot be opened or is not a
    // database, or a directory that cannot be written, is reported on the console and the
    // store works on `memory` instead; the file itself is never changed.
    static std::unique_ptr<ProgressStore> open(const std::string& documentsDir, Console& console,
                                               ProgressMemory& memory);
    virtual ~ProgressStore() = default;

    virtual void createTables() = 0;
    // True when at least one row of that name exists.
    virtual bool hasRow(const std::string& name) = 0;
    // The newest row's value, as a number; none when there is no row.
    virtual std::optional<double> readValue(const std::string& name) = 0;
    // The first-run rows: menu, the five rooms and the language, all in one transaction.
    virtual void seed() = 0;
    virtual void writeLanguage(int index) = 0;
    virtual void markFinished(const std::string& room) = 0;
    virtual void insertTutorialMarker() = 0;
};

}  // namespace lv
