/*
 * Runs the app in process and turns its text output into parsed JSON that tests can query.
 * Commands write to one string stream, which is drained into a growing list after each run; the
 * queries search that list. Looking up an element first runs a dump, so it adds lines too.
 */
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

#include "app/app_starter.h"

namespace lv::test {

namespace fs = std::filesystem;

TempDir::TempDir() : TempDir(fs::temp_directory_path()) {}

TempDir::TempDir(const fs::path& parent) {
    static std::atomic<int> counter{0};
    std::random_device rd;
    for (;;) {
        // The counter separates directories made within one process, the random number those of
        // processes running side by side.
        fs::path p =
            parent / ("lumavoc-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
        // False means the name is already taken, so another is tried; other failures, such as a
        // missing parent, throw and end the loop.
        if (fs::create_directory(p)) {
            path_ = p.string();
            return;
        }
    }
}

TempDir::~TempDir() {
    // With an error code these calls report failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    // A test may have made the directory read-only; give the rights back before removing.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
}

TestApp::TestApp(TestAppConfig config) {
    if (!config.dataDir) ownData_ = std::make_unique<TempDir>();
    if (!config.tempDir) ownTemp_ = std::make_unique<TempDir>();
    dataDir_ = config.dataDir ? *config.dataDir : ownData_->path();
    tempDir_ = config.tempDir ? *config.tempDir : ownTemp_->path();
    Options o;
    o.platform = config.platform;
    o.dataDir = dataDir_;
    o.tempDir = tempDir_;
    o.assets = config.assets;
    o.settings = config.settings;
    o.userLanguage = config.userLanguage;
    app_ = std::make_unique<HeadlessApp>(o, out_);
    // context_ is null until this hook runs, so context() may be used only after it.
    app_->start(makeAppStarter({.beforeStart = [this](App& app) { context_ = &app.context(); },
                                .languages = config.languages}));
    // Takes in the start-up lines now, or the first cmd() would count their errors as its own.
    collect();
}

void TestApp::collect() {
    std::istringstream in(out_.str());
    // Emptied so that the next call does not parse the same lines again.
    out_.str("");
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) lines_.push_back(Json::parse(line));
    }
}

void TestApp::cmd(const std::string& line) {
    const std::size_t before = lines_.size();
    app_->run(line);
    collect();
    for (std::size_t i = before; i < lines_.size(); ++i) {
        if (lines_[i].value("event", "") == "error") {
            ADD_FAILURE() << "\"" << line << "\": " << lines_[i].dump();
        }
    }
}

void TestApp::tap(double x, double y) {
    // tap(10, 20.5) sends "tap 10.000000 20.500000".
    cmd("tap " + std::to_string(x) + " " + std::to_string(y));
}

Json TestApp::dump() {
    cmd("dump");
    return lines_.back();
}

bool matches(const Json& e, const std::string& selector) {
    for (const char* key : {"id", "image", "text", "label"}) {
        if (e.contains(key) && e[key] == selector) return true;
    }
    return false;
}

std::vector<Json> TestApp::findAll(const std::string& selector) {
    std::vector<Json> out;
    const Json all = dump();  // held here: a loop over a part of a temporary would dangle
    for (const auto& e : all["elements"]) {
        if (matches(e, selector)) out.push_back(e);
    }
    return out;
}

std::optional<Json> TestApp::find(const std::string& selector) {
    auto all = findAll(selector);
    if (all.empty()) return std::nullopt;
    // Later elements count as nearer the front, so the last match wins.
    return all.back();
}

std::vector<Json> TestApp::takeNew() {
    // With five lines and taken_ at 3, this gives the last two; lines_ keeps them all for events()
    // and console().
    std::vector<Json> out(lines_.begin() + static_cast<std::ptrdiff_t>(taken_), lines_.end());
    taken_ = lines_.size();
    return out;
}

std::vector<Json> TestApp::events(const std::string& name) const {
    std::vector<Json> out;
    for (const auto& l : lines_) {
        if (l.value("event", "") == name) out.push_back(l);
    }
    return out;
}

std::vector<std::string> TestApp::console() const {
    std::vector<std::string> out;
    for (const auto& l : lines_) {
        if (l.contains("console")) out.push_back(l["console"]);
    }
    return out;
}

bool TestApp::printed(const std::string& consoleLine) const {
    for (const auto& c : console()) {
        if (c == consoleLine) return true;
    }
    return false;
}

}  // namespace lv::test
