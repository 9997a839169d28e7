#include "platform/sdl/asset_paths.h"

namespace lv {

std::string highResolutionVariant(const std::string& file) {
    const auto slash = file.find_last_of('/');
    const auto dot = file.find_last_of('.');
    // A dot that starts the file name (".png") or sits in a folder name is no extension.
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos ? dot > 0 : dot > slash + 1);
    if (!hasExtension) return file + "@2x";
    return file.substr(0, dot) + "@2x" + file.substr(dot);
}

std::string assetFile(const std::string& assetsRoot, const std::string& path) {
    if (!path.empty() && path.front() == '/') return path;
    return assetsRoot + "/" + path;
}

}  // namespace lv
