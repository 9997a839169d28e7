#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/headless/headless_app.h"

namespace lv {
class AppContext;
class Languages;
}  // namespace lv

namespace lv::test {

using Json = nlohmann::json;

// A fresh temporary directory, removed with the object.
class TempDir {
  public:
    TempDir();
    // Inside `parent` instead of the system's temporary directory.
    explicit TempDir(const std::filesystem::path& parent);
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

struct TestAppConfig {
    std::string platform = "Linux";
    std::optional<std::string> dataDir;  // none: a fresh directory for this app
    std::optional<std::string> tempDir;  // none: a fresh directory for this app
    std::string assets = LUMAVOC_SOURCE_DIR "/assets";
    std::optional<std::string> settings;
    // The system's language the grown-ups' texts follow; none: the test process's own.
    // English by default, whatever the machine running the tests says.
    std::optional<std::string> userLanguage = std::string("en_GB.UTF-8");
    // The languages the app speaks; null: the shipped ones. Must outlive the app.
    const Languages* languages = nullptr;
};

// The real app on the headless backend, in process, driven by the same commands as a script.
// Every output line is kept, parsed.
class TestApp {
  public:
    explicit TestApp(TestAppConfig config = {});

    // Runs one script line. An `error` line from it fails the calling test.
    void cmd(const std::string& line);
    void advance(double ms) { cmd("wait " + std::to_string(ms)); }
    void tap(double x, double y);
    void tapOn(const std::string& selector) { cmd("tap-on " + selector); }

    Json dump();
    // The front-most element of a fresh dump whose id, image, text or label is `selector`.
    std::optional<Json> find(const std::string& selector);
    std::vector<Json> findAll(const std::string& selector);
    std::string scene() { return dump()["scene"]; }

    // All output lines so far, and only those since the last call.
    const std::vector<Json>& lines() const { return lines_; }
    std::vector<Json> takeNew();
    // Events of one kind, and console lines, from all output so far.
    std::vector<Json> events(const std::string& name) const;
    std::vector<std::string> console() const;
    bool printed(const std::string& consoleLine) const;

    const std::string& dataDir() const { return dataDir_; }
    const std::string& tempDir() const { return tempDir_; }
    HeadlessApp& headless() { return *app_; }
    // The running app's context: its progress store, session and scene changes.
    AppContext& context() { return *context_; }
    double now() { return app_->engine().timeline().now(); }

  private:
    void collect();

    std::unique_ptr<TempDir> ownData_;
    std::unique_ptr<TempDir> ownTemp_;
    std::string dataDir_;
    std::string tempDir_;
    std::ostringstream out_;
    std::unique_ptr<HeadlessApp> app_;
    AppContext* context_ = nullptr;
    std::vector<Json> lines_;
    std::size_t taken_ = 0;
};

// True when `element` is an element of the given id, image, text or label.
bool matches(const Json& element, const std::string& selector);

}  // namespace lv::test
