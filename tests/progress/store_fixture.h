/*
 * Gives store tests a fixture whose open() returns a new connection with its tables requested at
 * once, while all connections of a test share one console and one ProgressMemory, so that changes
 * the file did not take pass from one store to the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "progress/progress_store.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {

// A documents directory, the run's memory and a console, with connections opened as a scene
// opens them.
class ProgressStoreTest : public ::testing::Test {
  protected:
    std::unique_ptr<ProgressStore> open(const std::string& documentsDir) {
        auto store = ProgressStore::open(documentsDir, console, memory);
        store->createTables();
        return store;
    }
    std::unique_ptr<ProgressStore> open() { return open(dir.path()); }
    std::string db() const { return dir.path() + "/data.db"; }
    long linesAbout(const std::string& what) const {
        long n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        for (const auto& line : console.lines) n += line.find(what) != std::string::npos;
        return n;
    }
    bool printedAbout(const std::string& what) const { return linesAbout(what) > 0; }

    TempDir dir;
    ConsoleLines console;
    ProgressMemory memory;
};

}  // namespace lv::test
