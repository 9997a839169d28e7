#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// An asset pack: the files of one room (or of the menu, the quiz, ...) for one pixel density,
// in one download. The browser build fetches them as it needs them and unpacks them into its
// asset folder. Layout: the line "LVPACK1", one line of JSON
// {"files":[{"path":"Living Hall/sofa.png","size":1234,"hash":"<16 hex digits>"},...]},
// then the files' bytes one after the other, in the order listed. `hash` is the 64-bit FNV-1a
// of the file's bytes; tools/web/make-packs writes the same.
struct PackedFile {
    std::string path;  // relative to the asset root, '/'-separated
    std::string_view bytes;
};

std::uint64_t fnv1a64(std::string_view bytes);

// The files of a pack, or nothing (with `why`) when it is not a whole, unaltered pack or a
// path would leave the asset folder. Views point into `pack`.
std::optional<std::vector<PackedFile>> readAssetPack(std::string_view pack, std::string& why);

// Checks the whole pack first, then writes its files under `root`, making folders as needed.
// The number of files written, or nothing (with `why`); a pack that fails its check writes
// nothing.
std::optional<std::size_t> unpackAssetPack(std::string_view pack, const std::string& root,
                                           std::string& why);

}  // namespace lv
