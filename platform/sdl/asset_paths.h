#pragma once

#include <string>

namespace lv {

// "a/b.png" -> "a/b@2x.png": the high-resolution variant of a picture.
std::string highResolutionVariant(const std::string& file);

// The file behind an asset path. Absolute paths (files outside the assets, such as a
// downloaded picture) are taken as they are.
std::string assetFile(const std::string& assetsRoot, const std::string& path);

}  // namespace lv

namespace lv {

struct PictureFile {
    std::string file;
    double density = 1;  // pixels per canvas point the file was made for: 2 for "@2x"
};

// The file drawn for an asset path: its "@2x" variant where high resolution is wanted and
// the variant exists, else the picture itself.
PictureFile pictureFile(const std::string& assetsRoot, const std::string& assetPath,
                        bool highResolution);

}  // namespace lv
