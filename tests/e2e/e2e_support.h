#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/progress/progress_db.h"
#include "tests/support/run_lumavoc.h"
#include "tests/support/test_app.h"

namespace lv::test::e2e {

// One run of the installed binary: its output lines, read back by kind.
struct AppRun {
    ScriptResult result;

    int status() const { return result.status; }
    const std::string& raw() const { return result.raw; }
    std::vector<Json> dumps() const;
    // The dump printed at clock time `t` (the first one, when several were).
    Json dumpAt(double t) const;
    Json lastDump() const;
    std::vector<Json> events(const std::string& name) const;
    std::vector<std::string> console() const;
    bool printed(const std::string& line) const;
    // How many console lines equal `line`.
    long countPrinted(const std::string& line) const;
    // The clock time of the first console line equal to `line`, or -1.
    double timeOf(const std::string& consoleLine) const;
    std::vector<Json> errors() const { return events("error"); }
};

// The front-most element of a dump that `selector` names (as tap-on would pick it).
std::optional<Json> frontMost(const Json& dump, const std::string& selector);
std::vector<Json> allOf(const Json& dump, const std::string& selector);
bool shows(const Json& dump, const std::string& selector);
// Elements of one kind whose sheet is `sheet`.
std::optional<Json> sprite(const Json& dump, const std::string& sheet);

// A tester's fixture: fresh documents and temporary directories, the binary run on scripts.
class E2E : public ::testing::Test {
  protected:
    // `launcher` comes in front of the program, e.g. "env LANG=ms_MY.UTF-8" to run it in
    // another system language.
    AppRun run(const std::string& script, const std::string& platform = "Linux",
               const std::string& moreArgs = "", const std::string& launcher = "");
    std::string db() const { return data.path() + "/data.db"; }
    // Prepares data.db as the menu seeds it, with some rows changed (SQL literals).
    void store(const std::vector<std::pair<std::string, std::string>>& changed);

    TempDir data;
    TempDir temp;
};

// Script pieces.
std::string enterRoomFromMenu(const std::string& menuLabel);
// Taps the object buttons at these grid positions of `room` (by their icon pictures),
// `gap` ms apart, after the entrance has placed them.
std::string tapObjects(const std::string& room, const std::vector<int>& positions, int gap = 100);
std::string iconOf(const std::string& room, int position);
// The rows of data.db with every room up to but excluding `room` finished.
std::vector<std::pair<std::string, std::string>> finishedBefore(const std::string& room);

}  // namespace lv::test::e2e
