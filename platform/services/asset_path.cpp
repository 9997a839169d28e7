/*
 * Checks an asset path as text alone, component by component, and joins it to the root only if it
 * passes; the disk is not consulted.
 */
#include "platform/services/asset_path.h"

#include <algorithm>

namespace lv {

bool staysInAssets(std::string_view path) {
    if (!path.empty() && (path.front() == '/' || path.front() == '\\')) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(path.find_first_of("/\\", start), path.size());
        // A whole component must match: "a/../b" is refused, "a..b/c" passes.
        if (path.substr(start, end - start) == "..") return false;
        if (end == path.size()) return true;
        start = end + 1;
    }
}

std::optional<std::string> assetFile(const std::string& root, const std::string& path) {
    if (!staysInAssets(path)) return std::nullopt;
    return root + "/" + path;
}

}  // namespace lv
