#include "platform/sdl/window/sdl_system.h"

#include <SDL.h>

#include <utility>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/sdl/window/quit_signals.h"
#include "platform/services/options.h"

namespace lv {

std::string appPlatformName(const std::string& sdlPlatform) {
    if (sdlPlatform == "iOS") return "iPhone OS";
    if (sdlPlatform == "Windows") return "Win";
    return sdlPlatform;
}

SystemSetup desktopSystemSetup(const Options& options) {
    SystemSetup setup;
    setup.platformName = options.platform.value_or(appPlatformName(SDL_GetPlatform()));
    if (options.dataDir) {
        setup.documentsDir = *options.dataDir;
    } else if (char* pref = SDL_GetPrefPath("Quorvix", "Lumavoc")) {
        setup.documentsDir = pref;
        SDL_free(pref);
        // SDL ends the folder with a separator; the app joins its own.
        if (setup.documentsDir.size() > 1 && setup.documentsDir.back() == '/') {
            setup.documentsDir.pop_back();
        }
    } else {
        setup.documentsDir = defaultDocumentsDir();
    }
    setup.tempDir = options.tempDir.value_or(defaultTempDir());
    return setup;
}

void SdlSystem::openUrl(const std::string& url) {
    // The browser is started from this thread, and keeps its blocked signals.
    QuitSignalsUnblocked forTheBrowser;
    if (SDL_OpenURL(url.c_str()) != 0) {
        diagnostics_.say(url + ": cannot be opened: " + SDL_GetError());
    }
}

void SdlSystem::alert(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons) {
    // Shown by the window over its frame; the caller goes on at once.
    alerts_.show({title, message, buttons});
}

void SdlSystem::setIdleTimerEnabled(bool enabled) {
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace lv
