#pragma once

#include <optional>
#include <string>

namespace lv {

// "a/b.png" -> "a/b@2x.png": the high-resolution variant of a picture.
std::string highResolutionVariant(const std::string& file);

}  // namespace lv

namespace lv {

struct PictureFile {
    std::string file;
    double density = 1;  // pixels per canvas point the file was made for: 2 for "@2x"
};

// The file drawn for an asset path: its "@2x" variant where high resolution is wanted and
// the variant exists, else the picture itself. Nothing when the path leads out of the assets.
std::optional<PictureFile> pictureFile(const std::string& assetsRoot, const std::string& assetPath,
                                       bool highResolution);

}  // namespace lv
