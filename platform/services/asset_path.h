#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lv {

// Asset paths come partly from data files (a word list names its pictures and, through its
// words, its sounds; a quiz set names its pictures), so every asset path is turned into a file
// here, and only one that stays under the asset root is: relative, without a ".." component
// (with "/" or "\" between components) and without a NUL byte.
bool staysInAssets(std::string_view path);

// The file behind an asset path ("Living Hall/sofa.png") under `root`; nothing when the path
// would lead out of it.
std::optional<std::string> assetFile(const std::string& root, const std::string& path);

// What a refused path is told with, after the path.
inline constexpr const char* kLeavesAssets = "the path leads out of the asset folder";

}  // namespace lv
