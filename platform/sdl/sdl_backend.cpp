#include "platform/sdl/sdl_backend.h"

#include <iostream>

namespace lv {

// FIXME: the window and the offscreen renderer come with the desktop backend.
int runWindowed(const Options&, const AppStarter&) {
    std::cerr << "lumavoc: this build has no window yet; use --script\n";
    return 1;
}

ScriptBackend makeScriptBackend(const Options&) {
    return {};
}

}  // namespace lv
