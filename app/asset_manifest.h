#pragma once

#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace lv {

class Console;

// One picture the app shows: its asset path, the canvas size it is made at (its pixel size at
// 1x, rounded), and whether an "@2x" variant at twice that size must ship too.
struct ManifestPicture {
    std::string path;
    Size size;
    bool doubleSize = false;
};

// Every asset the code names, gathered from the same tables the scenes draw from: the fixed
// pictures, the menu's buttons, the room definitions, and what the shipped word lists and quiz
// sets name (button icons, overlays, spoken words, quiz pictures).
struct AssetManifest {
    std::vector<ManifestPicture> pictures;
    std::vector<std::string> sounds;
    std::vector<std::string> dataFiles;  // word lists and quiz sets
};

// Reads the word lists and quiz sets under `assetsRoot`; what cannot be read is said on
// `console` and leaves its entries out.
AssetManifest buildAssetManifest(const std::string& assetsRoot, Console* console);

}  // namespace lv
