#pragma once

#include <optional>
#include <string>

namespace lv {

class Console;

// Whether the app chose the folder itself or was told it (--temp-dir).
enum class TempFolderChoice { Default, Given };

// Makes `dir` ready to hold the run's temporary files: created when missing (its last part
// with rights for this user alone), and then used only when it is a folder that this user owns
// and not a link to one, for a folder of another user's, or one they link to, would let them
// read or plant what the app keeps there. The default folder, being the app's own, also has
// any rights of others taken off it. None when the folder is fine; otherwise why it is not.
std::optional<std::string> prepareTempFolder(const std::string& dir, TempFolderChoice choice);

// The run's temporary folder: `dir` once prepared, or else "" (no folder: nothing is kept
// between uses) after one console line that says why.
std::string usableTempFolder(const std::string& dir, TempFolderChoice choice, Console& console);

}  // namespace lv
