#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lv {

// The command line shared by the windowed app and the script driver.
struct Options {
    std::optional<std::string> script;  // "-": standard input
    std::optional<std::string> platform;
    std::optional<std::string> dataDir;
    std::optional<std::string> tempDir;
    std::string assets;
    std::optional<std::string> settings;
    std::optional<std::string> windowSize;  // "WxH", windowed only; checked by parse()
    bool fullscreen = false;                // windowed only
    // Windowed only: full screen for good; Escape and the window's close ask a grown-up first.
    bool kiosk = false;
    bool mute = false;                     // music and sounds off for this run
    std::optional<std::string> statsFile;  // a line per frame and a summary at exit
    bool quitAfterFirstFrame = false;      // windowed only: end once the first frame is shown
    bool help = false;                     // print helpText() and end
    bool version = false;                  // print the version and end
    // No option sets this: the system's language (userLanguageFromEnvironment()) unless a
    // program that embeds the app, such as a test, names one.
    std::optional<std::string> userLanguage;
    // What the command line meant that it did not say (a window size raised to the smallest):
    // a line each, said before the run starts.
    std::vector<std::string> notes;

    // Every option that takes a value takes it as the next argument or after "=" in the same one
    // (--window=1280x720). On a bad command line, `error` says why.
    static std::optional<Options> parse(const std::vector<std::string>& args,
                                        const std::string& defaultAssets, std::string& error);
    static const char* usage();
    // The usage and a line on each option, for --help.
    static std::string helpText();
};

// The platform name this build reports when --platform does not say otherwise.
std::string nativePlatformName();
// Where the user's data lives when --data-dir does not say: the per-user preference folder.
std::string defaultDocumentsDir();
// Where the temporary files go when --temp-dir does not say: a folder of the user's own,
// $XDG_RUNTIME_DIR/lumavoc, else $XDG_CACHE_HOME/lumavoc, else ~/.cache/lumavoc (else
// lumavoc-UID in the system's temporary folder).
std::string defaultTempDir();
// Creates the directory and its parents; false when that fails.
bool ensureDirectory(const std::string& dir);

}  // namespace lv
