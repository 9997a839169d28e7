#include "platform/services/options.h"

#include <cstdlib>
#include <filesystem>

namespace lv {

const char* Options::usage() {
    return "usage: lumavoc [--script FILE|-] [--platform NAME] [--data-dir DIR] [--temp-dir DIR]\n"
           "               [--assets DIR] [--settings FILE] [--window WxH]";
}

std::optional<Options> Options::parse(const std::vector<std::string>& args,
                                      const std::string& defaultAssets, std::string& error) {
    Options o;
    o.assets = defaultAssets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        std::optional<std::string>* target = nullptr;
        if (a == "--script")
            target = &o.script;
        else if (a == "--platform")
            target = &o.platform;
        else if (a == "--data-dir")
            target = &o.dataDir;
        else if (a == "--temp-dir")
            target = &o.tempDir;
        else if (a == "--settings")
            target = &o.settings;
        else if (a == "--window")
            target = &o.windowSize;
        if (target) {
            *target = value();
            if (!*target) return std::nullopt;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            o.assets = *v;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    return o;
}

std::string nativePlatformName() {
#if defined(__APPLE__)
    return "Mac OS X";
#elif defined(_WIN32)
    return "Win";
#elif defined(__ANDROID__)
    return "Android";
#else
    return "Linux";
#endif
}

std::string defaultDocumentsDir() {
    namespace fs = std::filesystem;
    fs::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / "Quorvix" / "Lumavoc").string();
}

std::string defaultTempDir() {
    std::error_code ec;
    auto dir = std::filesystem::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    return (dir / "lumavoc").string();
}

bool ensureDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace lv
