#include "fuzz/fuzz_app.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "app/app_starter.h"
#include "platform/services/console.h"
#include "progress/progress_store.h"
#include "scenes/common/scene_names.h"

namespace lv::fuzz {

namespace {

void emptyFolder(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir, ec);
}

[[noreturn]] void broken(const std::string& why, const std::string& line) {
    std::fprintf(stderr, "output breaks the driver's contract: %s\n  %.400s\n", why.c_str(),
                 line.c_str());
    std::abort();
}

class Quiet : public Console {
  public:
    void print(const std::string&) override {}
};

// The store as the menu seeds it on a first run, with the first rooms finished.
void finishRooms(const std::string& dataDir, int count) {
    Quiet quiet;
    ProgressMemory memory;
    auto store = ProgressStore::open(dataDir, quiet, memory);
    store->createTables();
    store->seed();
    for (int i = 0; i < count && i < static_cast<int>(scene::kRooms.size()); ++i) {
        store->markFinished(scene::kRooms[static_cast<std::size_t>(i)]);
    }
}

// Every element of a dump places itself with numbers; a value that is no number (NaN and the
// infinities come out as null) places it nowhere.
void checkDump(const nlohmann::json& doc, const std::string& line) {
    const auto elements = doc.find("elements");
    if (elements == doc.end()) return;
    if (!elements->is_array()) broken("elements that are no list", line);
    for (const auto& e : *elements) {
        for (const char* field : {"x", "y", "w", "h", "alpha", "rotation"}) {
            const auto value = e.find(field);
            if (value == e.end() || !value->is_number()) {
                broken(std::string("an element whose ") + field + " is no number", line);
            }
        }
    }
}

}  // namespace

FuzzApp::FuzzApp(const FuzzAppConfig& config) {
    emptyFolder(config.dataDir);
    emptyFolder(config.tempDir);
    if (config.finishedRooms > 0) finishRooms(config.dataDir, config.finishedRooms);
    Options o;
    o.platform = config.platform;
    o.dataDir = config.dataDir;
    o.tempDir = config.tempDir;
    o.assets = config.assets;
    o.settings = config.settings;
    app_ = std::make_unique<HeadlessApp>(o, out_);
    app_->start(makeAppStarter({.beforeStart = [this](App& app) { context_ = &app.context(); }}));
}

FuzzApp::~FuzzApp() {
    app_.reset();
    checkOutput();
}

void FuzzApp::checkOutput() {
    // For a look at what an input did: LUMAVOC_FUZZ_ECHO=1 copies the output to stderr.
    static const bool echo = std::getenv("LUMAVOC_FUZZ_ECHO") != nullptr;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) {
        if (echo) std::fprintf(stderr, "%s\n", line.c_str());
        const auto doc = nlohmann::json::parse(line, nullptr, /*allow_exceptions=*/false);
        if (doc.is_discarded()) broken("not JSON", line);
        if (!doc.is_object()) broken("not an object", line);
        const auto t = doc.find("t");
        if (t == doc.end() || !t->is_number()) broken("no clock time", line);
        checkDump(doc, line);
    }
}

}  // namespace lv::fuzz
