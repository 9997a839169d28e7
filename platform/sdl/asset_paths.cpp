/*
 * Turns asset paths into file names and picks the "@2x" picture where it is wanted and exists.
 */
#include "platform/sdl/asset_paths.h"

#include <filesystem>

namespace lv {

std::string highResolutionVariant(const std::string& file) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    // A dot that starts the file name (".png") or sits in a folder name is no extension.
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos ? dot > 0 : dot > slash + 1);
    // In "a.b/c" the dot is at 1 and the slash at 3, so the suffix goes at the end: "a.b/c@2x".
    if (!hasExtension) return file + "@2x";
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

std::string assetFile(const std::string& assetsRoot, const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return assetsRoot + "/" + path;
}

}  // namespace lv

namespace lv {

PictureFile pictureFile(const std::string& assetsRoot, const std::string& assetPath,
                        bool highResolution) {
    const std::string file = assetFile(assetsRoot, assetPath);
    if (highResolution) {
        // With an error code, a variant that is missing or cannot be examined yields false instead
        // of throwing, and the plain picture is used.
        std::error_code ec;
        std::string variant = highResolutionVariant(file);
        if (std::filesystem::is_regular_file(variant, ec)) return {std::move(variant), 2};
    }
    return {file, 1};
}

}  // namespace lv
