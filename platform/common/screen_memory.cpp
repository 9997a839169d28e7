/*
 * Keeps one word, full or windowed, in a small file and turns it back into a Screen; reading and
 * writing share the constants below, so both sides always agree on the spelling.
 */
#include "platform/common/screen_memory.h"

#include <filesystem>
#include <fstream>

namespace lv {

namespace {

constexpr const char* kFile = "screen";
constexpr const char* kFull = "full";
constexpr const char* kWindowed = "windowed";

}  // namespace

std::optional<Screen> rememberedScreen(const std::string& stateDir) {
    if (stateDir.empty()) return std::nullopt;
    std::ifstream in(std::filesystem::path(stateDir) / kFile);
    std::string word;
    // A missing file and an empty one both end here, as neither yields a word.
    if (!(in >> word)) return std::nullopt;
    if (word == kFull) return Screen::Full;
    if (word == kWindowed) return Screen::Windowed;
    return std::nullopt;
}

bool rememberScreen(const std::string& stateDir, Screen screen) {
    if (stateDir.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(stateDir, ec);
    // Written beside and renamed over, so that a start never reads half a word.
    const auto file = std::filesystem::path(stateDir) / kFile;
    auto part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::trunc);
        out << (screen == Screen::Full ? kFull : kWindowed) << "\n";
        // Flushing before the rename brings a failed open or write to light while the old file is
        // still untouched.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(part, file, ec);
    return !ec;
}

}  // namespace lv
