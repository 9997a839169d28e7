#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/app_starter.h"
#include "platform/services/options.h"

namespace lv::bench {

// The real app on the shipped assets, its data in `dataDir`.
inline Options appOptions(const std::string& dataDir) {
    Options o;
    o.platform = "Linux";
    o.dataDir = dataDir;
    o.tempDir = dataDir;
    o.assets = LUMAVOC_SOURCE_DIR "/assets";
    return o;
}

// An empty directory of that name under the system's temporary directory.
inline std::string freshDir(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace lv::bench
