/*
 * Finds the running program's folder, lists where its data may lie and picks the first place the
 * caller's test accepts; an empty folder gives an empty list, and an empty list gives no result.
 */
#include "platform/services/install_paths.h"

#include <filesystem>

namespace lv {

std::string executableDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    return exe.parent_path().string();
}

std::vector<std::string> shippedDataCandidates(const std::string& programDir,
                                               const std::string& name) {
    if (programDir.empty()) return {};
    const std::filesystem::path dir(programDir);
    // From "/opt/x/bin" and "app" this gives "/opt/x/share/app", then "/opt/x/bin/assets".
    return {(dir.parent_path() / "share" / name).lexically_normal().string(),
            (dir / "assets").string()};
}

std::optional<std::string> firstHolding(const std::vector<std::string>& candidates,
                                        const std::function<bool(const std::string&)>& holds) {
    for (const auto& dir : candidates) {
        if (holds(dir)) return dir;
    }
    return std::nullopt;
}

}  // namespace lv
