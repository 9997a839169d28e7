#pragma once

#include <memory>
#include <string>

#include "platform/headless/script_driver.h"
#include "platform/services/options.h"

namespace lv {

// Runs the app in a desktop window until it is closed. Returns the process status.
int runWindowed(const Options& options, const AppStarter& start);

// The pieces of the desktop renderer that the script driver borrows: text measured with the
// real font, and `shot` drawn with the real renderer into an offscreen surface.
ScriptBackend makeScriptBackend(const Options& options);

}  // namespace lv
