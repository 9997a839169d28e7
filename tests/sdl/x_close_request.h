#pragma once

#include <string>

namespace lv::test {

// Asks a window on X display `display` to close, as a window manager's close button does
// (a WM_DELETE_WINDOW message); `window` is its id as xdotool prints it. False when the
// display cannot be reached or the message not sent.
bool askWindowToClose(const std::string& display, const std::string& window);

}  // namespace lv::test
