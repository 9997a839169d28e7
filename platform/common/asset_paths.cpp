#include "platform/common/asset_paths.h"

#include <filesystem>

#include "platform/services/asset_path.h"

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

}  // namespace lv

namespace lv {

std::optional<PictureFile> pictureFile(const std::string& assetsRoot, const std::string& assetPath,
                                       bool highResolution) {
    const auto file = assetFile(assetsRoot, assetPath);
    if (!file) return std::nullopt;
    if (highResolution) {
        std::error_code ec;
        std::string variant = highResolutionVariant(*file);
        if (std::filesystem::is_regular_file(variant, ec))
            return PictureFile{std::move(variant), 2};
    }
    return PictureFile{*file, 1};
}

}  // namespace lv
