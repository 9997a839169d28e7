#include "platform/services/options.h"

#include <cstdlib>
#include <filesystem>

#include "platform/services/window_size.h"

namespace lv {

const char* Options::usage() {
    return "usage: lumavoc [--fullscreen | --kiosk] [--window WxH] [--mute] [--platform NAME]\n"
           "               [--data-dir DIR] [--temp-dir DIR] [--assets DIR] [--settings FILE]\n"
           "               [--stats FILE] [--quit-after-first-frame]\n"
           "       lumavoc --script FILE|-  [--platform NAME] [--data-dir DIR] [--temp-dir DIR]\n"
           "               [--assets DIR] [--settings FILE] [--stats FILE]\n"
           "       lumavoc --help | --version";
}

std::string Options::helpText() {
    return std::string(usage()) +
           "\n\n"
           "Lumavoc, an illustrated vocabulary book for young children.\n"
           "\n"
           "  --fullscreen       start in full screen (F11 or Alt+Enter switch, Escape leaves)\n"
           "  --kiosk            full screen for a family computer: Escape and closing the\n"
           "                     window ask the grown-ups' question before the app ends\n"
           "  --window WxH       the window's size, for instance 1280x720\n"
           "  --mute             music and sounds off for this run\n"
           "  --platform NAME    the platform name the app is told (\"iPhone OS\" shows sharing)\n"
           "  --data-dir DIR     where the progress (data.db) is kept\n"
           "  --temp-dir DIR     where the downloaded profile picture goes\n"
           "  --assets DIR       the pictures, sounds and word lists to use\n"
           "  --settings FILE    service identities and addresses (JSON)\n"
           "  --script FILE|-    run without a window, driven by the commands in FILE\n"
           "  --stats FILE       write the time of each frame (each script command) to FILE,\n"
           "                     and a summary at exit: percentiles, peak memory, textures\n"
           "  --quit-after-first-frame\n"
           "                     end once the first frame is on screen (windowed only)\n"
           "  --help             show this help and end\n"
           "  --version          show the version and end\n";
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
        else if (a == "--stats")
            target = &o.statsFile;
        if (target) {
            *target = value();
            if (!*target) return std::nullopt;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--kiosk") {
            o.kiosk = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--quit-after-first-frame") {
            o.quitAfterFirstFrame = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            o.assets = *v;
        } else {
            error = "unknown argument: " + a;
            return std::nullopt;
        }
    }
    if (o.windowSize && !parseWindowSize(*o.windowSize)) {
        error = "--window " + *o.windowSize + ": not a size like 1280x720";
        return std::nullopt;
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
