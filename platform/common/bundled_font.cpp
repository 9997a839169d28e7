/*
 * Finds the app's own font faces: one function checks a given folder for them, the other works out
 * that folder from the program's by path arithmetic alone, without looking at the disk.
 */
#include "platform/common/bundled_font.h"

#include <filesystem>

namespace lv {

namespace {

bool isFile(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

std::optional<FontChoice> bundledAppFont(const std::string& folder) {
    if (folder.empty()) return std::nullopt;
    const FontFace regular{folder + "/lumavoc-regular.otf", 0};
    if (!isFile(regular.file)) return std::nullopt;
    const FontFace bold{folder + "/lumavoc-bold.otf", 0};
    // Without a bold file the regular face fills both places.
    return FontChoice{regular, isFile(bold.file) ? bold : regular};
}

std::string installedFontFolder(const std::string& programDir) {
    if (programDir.empty()) return {};
    // "/usr/bin/" is the folder "/usr/bin", whose parent is "/usr".
    const auto dir = std::filesystem::path(programDir).lexically_normal();
    // A trailing slash leaves the file name empty, and parent_path() then drops only the slash.
    const auto folder = dir.has_filename() ? dir : dir.parent_path();
    return (folder.parent_path() / "share" / "lumavoc" / "fonts").lexically_normal().string();
}

}  // namespace lv
