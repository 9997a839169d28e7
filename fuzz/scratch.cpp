/*
 * Keeps a fuzzing process's files in one folder named after the process, and builds in it a tree
 * of symbolic links that serves as an asset root. Links are made once, when the overlay is
 * constructed. Replacing an asset first gives its folder links of its own, then puts a written
 * file where the one link was.
 */
#include "fuzz/scratch.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace lv::fuzz {

namespace fs = std::filesystem;

Scratch::Scratch(const std::string& what) {
    // The process id keeps fuzzers running side by side apart: "script" in process 42 gives
    // lumavoc-fuzz-script-42.
    path_ =
        (fs::temp_directory_path() / ("lumavoc-fuzz-" + what + "-" + std::to_string(::getpid())))
            .string();
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so a leftover with the
    // same process id must go first.
    fs::remove_all(path_, ec);
    if (!fs::create_directories(path_, ec)) {
        throw std::runtime_error("cannot create the scratch folder " + path_);
    }
}

Scratch::~Scratch() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

std::string Scratch::freshFolder(const std::string& name) const {
    const std::string dir = file(name);
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

// A relative link target is resolved from the link's own folder, so the shipped root is made
// absolute.
AssetOverlay::AssetOverlay(const std::string& shipped, std::string root)
    : shipped_(fs::absolute(shipped).string()), root_(std::move(root)) {
    std::error_code ec;
    fs::create_directories(root_, ec);
    for (const auto& entry : fs::directory_iterator(shipped_)) {
        fs::create_symlink(entry.path(), fs::path(root_) / entry.path().filename(), ec);
    }
}

void AssetOverlay::ownFolder(const std::string& folder) {
    const fs::path mine = fs::path(root_) / folder;
    // Once the folder is real, later calls stop here and keep files replaced earlier.
    if (!fs::is_symlink(mine)) return;
    fs::remove(mine);
    fs::create_directories(mine);
    for (const auto& entry : fs::directory_iterator(fs::path(shipped_) / folder)) {
        fs::create_symlink(entry.path(), mine / entry.path().filename());
    }
}

void AssetOverlay::replace(const std::string& path, std::string_view content) {
    const fs::path relative(path);
    if (relative.has_parent_path()) ownFolder(relative.parent_path().string());
    const fs::path target = fs::path(root_) / relative;
    std::error_code ec;
    // A link to the shipped file is replaced, never written through.
    fs::remove(target, ec);
    if (!writeFile(target.string(), content)) {
        throw std::runtime_error("cannot write " + target.string());
    }
}

bool writeFile(const std::string& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Flushing brings out write errors still hidden by the buffer.
    return static_cast<bool>(out.flush());
}

}  // namespace lv::fuzz
