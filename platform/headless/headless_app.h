#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/engine.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/measure_cache.h"
#include "platform/headless/recorder.h"
#include "platform/headless/script_driver.h"
#include "platform/services/mt_random.h"
#include "platform/services/services.h"

namespace lv {

// One headless run: the engine on the virtual clock, the recorded services and the app on
// top, answering script commands. The script driver and the in-process tests both use it.
class HeadlessApp {
  public:
    HeadlessApp(const Options& options, std::ostream& out, const ScriptBackend& backend = {});

    // Start-up, at time 0.
    void start(const AppStarter& starter);
    // Runs one script line; false at `quit`.
    bool run(const std::string& line);
    bool hadError() const { return rec_.hadError(); }

    Engine& engine() { return engine_; }
    Services& services() { return services_; }

  private:
    static SystemPaths paths(const Options& o, Console& console);
    bool fail(const std::string& message);
    void touch(const std::string& cmd, Point at);
    std::optional<Point> find(const std::string& selector);
    void solveGate();

    Engine engine_;
    Recorder rec_;
    RecordedConsole console_;
    RecordedSound sound_;
    RecordedSystem system_;
    RecordedAdBanner ads_;
    ScriptedFacebook facebook_;
    ScriptedDownloader downloader_;
    RecordedGates gates_;
    RecordedFinds finds_;
    MtRandom random_;
    EstimatedTextMetrics estimate_;
    MeasureCache measured_;
    ScriptBackend backend_;
    Services services_;
    std::shared_ptr<void> app_;
};

}  // namespace lv
