/*
 * Judges a folder by the presence of known names alone, opening no file and stopping at the first
 * match.
 */
#include "app/asset_root.h"

#include <filesystem>

#include "scenes/common/scene_names.h"

namespace lv {

bool holdsAppAssets(const std::string& dir) {
    namespace fs = std::filesystem;
    // With an error code passed in, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec)) return false;
    const fs::path root(dir);
    if (fs::is_regular_file(root / "bgmusic.mp3", ec)) return true;
    for (const char* folder : {"Menu", "Sound", "quiz", "SharePopup"}) {
        if (fs::is_directory(root / folder, ec)) return true;
    }
    for (const char* room : scene::kRooms) {
        if (fs::is_directory(root / room, ec)) return true;
    }
    return false;
}

}  // namespace lv
