#pragma once

#include <istream>
#include <ostream>

#include "platform/services/app_starter.h"
#include "platform/services/options.h"
#include "platform/services/script_backend.h"

namespace lv {

// Runs the app headless, on the virtual clock, driven by the commands read from `script`.
// Returns 0, or 2 when any command was in error.
int runScript(const Options& options, std::istream& script, std::ostream& out,
              const AppStarter& start, const ScriptBackend& backend = {});

}  // namespace lv
