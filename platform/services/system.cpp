/*
 * Answers questions about files, the clock and the language from the real file system, the system
 * clock and the environment.
 */
#include "platform/services/system.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace lv {

bool System::isFile(const std::string& path) const {
    // The overload with an error code gives false when the lookup fails, instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool System::canRead(const std::string& path) const {
    return std::ifstream(path).is_open();
}

std::int64_t System::wallClockSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::string System::userLanguage() const {
    return userLanguageFromEnvironment();
}

std::string userLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty value counts as unset: LC_ALL="" with LANG="zh-CN" gives "zh-CN".
        if (value && *value) return value;
    }
    return {};
}

}  // namespace lv
