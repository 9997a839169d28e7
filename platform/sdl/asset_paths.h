#pragma once

#include <string>

namespace lv {

// "a/b.png" -> "a/b@2x.png": the high-resolution variant of a picture.
std::string highResolutionVariant(const std::string& file);

// The file behind an asset path. Absolute paths (files outside the assets, such as a
// downloaded picture) are taken as they are.
std::string assetFile(const std::string& assetsRoot, const std::string& path);

}  // namespace lv
