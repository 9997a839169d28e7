#pragma once

#include <optional>
#include <string>

namespace lv {

// How the window shows: in a window of its own or over the whole screen.
enum class Screen { Windowed, Full };

// Whether the window was in full screen when the user last switched it, kept in the desktop
// app's state folder (beside its log, see log_file.h) as the file "screen", so that the next
// start opens the same way. What is kept is how the window looked, not progress: it stays out
// of data.db, which holds the child's progress and the grown-ups' choices.

// Nothing when nothing is kept, or what is kept is not understood.
std::optional<Screen> rememberedScreen(const std::string& stateDir);
// False when it cannot be kept; the next start is then windowed, as on a first run.
bool rememberScreen(const std::string& stateDir, Screen screen);

}  // namespace lv
