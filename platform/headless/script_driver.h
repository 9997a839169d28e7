#pragma once

#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/services/options.h"

namespace lv {

class Engine;
class TextMetrics;
struct Services;

// Builds and starts the app on the given services; the result keeps it alive.
using AppStarter = std::function<std::shared_ptr<void>(Services&)>;

// Renders the current frame to a PNG; false with `error` set when it cannot.
using ShotFn = std::function<bool(Engine&, Services&, const std::string& file, std::string& error)>;

struct ScriptBackend {
    TextMetrics* metrics = nullptr;  // none: an estimate from the font size
    ShotFn shot;                     // none: `shot` reports an error
};

// Runs the app headless, on the virtual clock, driven by the commands read from `script`.
// Returns 0, or 2 when any command was in error.
int runScript(const Options& options, std::istream& script, std::ostream& out,
              const AppStarter& start, const ScriptBackend& backend = {});

}  // namespace lv
