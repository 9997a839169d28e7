/*
 * Turns the command line into an Options value and supplies the defaults for what it leaves out.
 * parse() walks the arguments once, storing each value through a pointer to its target field and
 * each flag through a table of member pointers, then fills in the assets folder and checks the
 * window size. The first problem ends it with no result and a message in `error`. The folder
 * functions further down read the environment afresh on each call and only compose paths;
 * ensureDirectory() is what creates one.
 */
#include "platform/services/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include <unistd.h>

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

namespace {

// The options that take no value.
constexpr std::pair<const char*, bool Options::*> kFlags[] = {
    {"--fullscreen", &Options::fullscreen},
    {"--kiosk", &Options::kiosk},
    {"--mute", &Options::mute},
    {"--quit-after-first-frame", &Options::quitAfterFirstFrame},
    {"--help", &Options::help},
    {"-h", &Options::help},
    {"--version", &Options::version},
};

// "--name=value" as "--name" and "value"; any other argument as it is.
std::pair<std::string, std::optional<std::string>> splitInlineValue(const std::string& arg) {
    // Only the first equals sign splits, so "--stats=a=b" gives "--stats" and "a=b". An argument
    // without the leading "--" stays whole, even with an equals sign in it.
    const auto equals = arg.find('=');
    if (arg.rfind("--", 0) != 0 || equals == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// A size below the smallest window is raised to it, and the user told so; false for a text
// that is no size.
bool checkWindowSize(Options& o, std::string& error) {
    // The caller must have made sure that windowSize is set, since it is dereferenced unchecked.
    const auto size = parseWindowSize(*o.windowSize);
    if (!size) {
        error = "--window " + *o.windowSize + ": not a size like 1280x720";
        return false;
    }
    // Width and height are raised independently below, so a size too small in one direction keeps
    // the other as given.
    if (size->width >= kMinimumWindow.width && size->height >= kMinimumWindow.height) return true;
    const std::string raised = std::to_string(std::max(size->width, kMinimumWindow.width)) + "x" +
                               std::to_string(std::max(size->height, kMinimumWindow.height));
    o.notes.push_back("--window " + *o.windowSize + ": raised to " + raised +
                      ", the smallest window being " + std::to_string(kMinimumWindow.width) + "x" +
                      std::to_string(kMinimumWindow.height));
    // The text itself is replaced, so whoever reads windowSize later gets the raised size and need
    // not apply the minimum again.
    o.windowSize = raised;
    return true;
}

}  // namespace

std::optional<Options> Options::parse(const std::vector<std::string>& args,
                                      const std::string& defaultAssets, std::string& error) {
    Options o;
    // Kept apart from o.assets, a plain string, to tell "not given" from "given"; the default is
    // applied after the loop.
    std::optional<std::string> assets;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Named variables, not a structured binding, so that the lambda below may use them.
        const auto split = splitInlineValue(args[i]);
        const std::string& a = split.first;
        const std::optional<std::string>& inlineValue = split.second;
        // Fetches the value of the current option and must be called at most once per option,
        // because it may consume an argument.
        auto value = [&]() -> std::optional<std::string> {
            std::optional<std::string> v = inlineValue;
            // Advances the loop's own index, so the argument taken as a value is not parsed as an
            // option afterwards. It is taken whatever it looks like: "--stats --mute" names a file
            // "--mute" and mutes nothing. An inline value wins and leaves the next argument alone.
            if (!v && i + 1 < args.size()) v = args[++i];
            if (!v) {
                error = a + " needs a value";
            } else if (v->empty()) {
                // An empty folder name would mean the file system's root, an empty file none.
                error = a + " needs a value, and \"\" is none";
                // Dropping the empty value lets the caller treat it like a missing one, with the
                // message already set.
                v.reset();
            }
            return v;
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
        else if (a == "--assets")
            target = &assets;
        // A null target means the argument is none of the options with a value, so the flags are
        // tried next. When an option is repeated, the last value replaces the earlier ones.
        if (target) {
            *target = value();
            if (!*target) return std::nullopt;
            continue;
        }
        bool Options::*flag = nullptr;
        for (const auto& [name, field] : kFlags) {
            if (a == name) flag = field;
        }
        if (!flag) {
            // The whole argument is quoted, including any "=value" part that was split off.
            error = "unknown argument: " + args[i];
            return std::nullopt;
        }
        // Refused rather than ignored, since "--mute=0" would otherwise switch muting on.
        if (inlineValue) {
            error = a + " takes no value: " + args[i];
            return std::nullopt;
        }
        // Help and version are merely recorded like other flags, so a bad argument before or after
        // them still fails the parse.
        o.*flag = true;
    }
    o.assets = assets.value_or(defaultAssets);
    // Checked after the loop, so of several --window options only the last is judged and at most
    // one note is added.
    if (o.windowSize && !checkWindowSize(o, error)) return std::nullopt;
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
    // A variable that is set but empty counts as unset, here and for HOME below.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = fs::path(home) / ".local" / "share";
    } else {
        base = fs::temp_directory_path();
    }
    return (base / "Quorvix" / "Lumavoc").string();
}

namespace {

// A folder that an XDG variable names; relative ones are to be ignored.
std::optional<std::filesystem::path> xdgFolder(const char* variable) {
    const char* value = std::getenv(variable);
    // The null test has to come first. An empty value is rejected too, as its first character is
    // the terminating NUL.
    if (!value || value[0] != '/') return std::nullopt;
    return std::filesystem::path(value);
}

}  // namespace

std::string defaultTempDir() {
    namespace fs = std::filesystem;
    // A folder of the user's own: the shared temporary folder would hand "lumavoc" in it to
    // whichever user made it first.
    if (auto runtime = xdgFolder("XDG_RUNTIME_DIR")) return (*runtime / "lumavoc").string();
    if (auto cache = xdgFolder("XDG_CACHE_HOME")) return (*cache / "lumavoc").string();
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') {
        return (fs::path(home) / ".cache" / "lumavoc").string();
    }
    // The overload with an error code reports failure without throwing, which leaves room for the
    // fixed fallback.
    std::error_code ec;
    auto dir = fs::temp_directory_path(ec);
    if (ec) dir = "/tmp";
    // The effective user id keeps users apart in the shared folder: user 1000 gets "lumavoc-1000".
    return (dir / ("lumavoc-" + std::to_string(geteuid()))).string();
}

bool ensureDirectory(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // The result of create_directories() is no guide, as it is false for a folder that already
    // exists. Asking afterwards what is there covers both cases, and also gives false when a plain
    // file has that name.
    return std::filesystem::is_directory(dir, ec);
}

}  // namespace lv
