#pragma once

#include <string>

namespace lv {

// True when `dir` holds any of the app's own assets: the music, a room folder, the menu's,
// quiz's, sharing or sound folder. A folder with some of them missing still counts (what is
// missing is told as it is asked for); an empty or unrelated folder does not, so that a
// mistyped --assets is caught at start rather than shown as a screen of missing pictures.
bool holdsAppAssets(const std::string& dir);

// What holdsAppAssets() looks for, to name in a diagnostic.
inline constexpr const char* kAppAssetsHint =
    "bgmusic.mp3, Menu/, Sound/, quiz/, SharePopup/ or a room folder";

}  // namespace lv
