#pragma once

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/headless/headless_app.h"

namespace lv {
class AppContext;
}

namespace lv::fuzz {

struct FuzzAppConfig {
    std::string assets;
    std::string dataDir;  // emptied before the app starts: every input is a first run
    std::string tempDir;  // emptied likewise
    std::string platform = "iPhone OS";
    std::optional<std::string> settings;  // a settings file
    // How many rooms, in the menu's order, the store holds as finished when the app starts.
    int finishedRooms = 0;
};

// The real app on the headless backend, in process, started afresh for one input. Its output is
// held to the driver's contract when the run ends: every line one JSON object with its clock
// time. A line that breaks it ends the process, so that the fuzzer keeps the input. With
// LUMAVOC_FUZZ_ECHO set, the output is copied to stderr.
class FuzzApp {
  public:
    explicit FuzzApp(const FuzzAppConfig& config);
    ~FuzzApp();
    FuzzApp(const FuzzApp&) = delete;
    FuzzApp& operator=(const FuzzApp&) = delete;

    // One script line; false at `quit`.
    bool run(const std::string& line) { return app_->run(line); }
    HeadlessApp& headless() { return *app_; }
    AppContext& context() { return *context_; }
    double now() { return app_->engine().timeline().now(); }

  private:
    void checkOutput();

    std::ostringstream out_;
    std::unique_ptr<HeadlessApp> app_;
    AppContext* context_ = nullptr;
};

}  // namespace lv::fuzz
