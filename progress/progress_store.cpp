/*
 * Keeps progress as name and number pairs in a vector inside ProgressMemory. A store only borrows
 * that vector, so rows outlive the store that wrote them. Language and room writes change existing
 * rows and add none, so seed() has to run first.
 */
#include "progress/progress_store.h"

#include <map>
#include <vector>

namespace lv {

// FIXME: stand-in until the SQLite store lands: rows kept in memory for the run.
struct ProgressMemory::Impl {
    std::vector<std::pair<std::string, double>> rows;
};

ProgressMemory::ProgressMemory() : impl_(std::make_unique<Impl>()) {}
ProgressMemory::~ProgressMemory() = default;

namespace {

class MemoryStore : public ProgressStore {
  public:
    explicit MemoryStore(ProgressMemory::Impl& m) : m_(m) {}
    void createTables() override {}
    bool hasRow(const std::string& name) override { return readValue(name).has_value(); }
    // The scan runs on past a match, so the last row added wins: rows of 0 then 6 under one name
    // read as 6.
    std::optional<double> readValue(const std::string& name) override {
        std::optional<double> v;
        for (auto& [n, value] : m_.rows) {
            if (n == name) v = value;
        }
        return v;
    }
    // Appends without looking: a second call would add zeros that readValue() returns instead of a
    // room's 6.
    void seed() override {
        for (const char* n : {"menu", "Bathroom", "Bedroom", "Kitchen", "Living Hall", "Garden"}) {
            m_.rows.emplace_back(n, std::string(n) == "menu" ? 1 : 0);
        }
        m_.rows.emplace_back("languageValue", 3);
    }
    void writeLanguage(int index) override { set("languageValue", index); }
    void markFinished(const std::string& room) override { set(room, 6); }
    void insertTutorialMarker() override { m_.rows.emplace_back("scenetutorial", 1); }

  private:
    void set(const std::string& name, double v) {
        for (auto& [n, value] : m_.rows) {
            if (n == name) value = v;
        }
    }
    ProgressMemory::Impl& m_;
};

}  // namespace

std::unique_ptr<ProgressStore> ProgressStore::open(const std::string&, Console&,
                                                   ProgressMemory& memory) {
    return std::make_unique<MemoryStore>(memory.impl());
}

}  // namespace lv
