#pragma once

#include "platform/services/app_starter.h"
#include "platform/services/options.h"
#include "platform/services/script_backend.h"

namespace lv {

// Runs the app in a desktop window until it is closed. Returns the process status.
//
// Test hook: with the environment variable LUMAVOC_TOUCH_LOG set (to anything but "" or "0"),
// every touch the window hands to the app is also printed on the console as
// "touch began|moved|ended|cancelled X Y", in canvas points with two decimals. The end-to-end
// test under Xvfb uses it to see where a real click landed on the canvas.
int runWindowed(const Options& options, const AppStarter& start);
inline constexpr const char* kTouchLogVariable = "LUMAVOC_TOUCH_LOG";

// The pieces of the desktop renderer that the script driver borrows: text measured with the
// real font, and `shot` drawn with the real renderer into an offscreen surface.
ScriptBackend makeScriptBackend(const Options& options);

}  // namespace lv
