#include "platform/sdl/sdl_system.h"

#include <SDL.h>

#include <thread>

#include "platform/sdl/diagnostics.h"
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
    // SDL's folder is asked for only when none was given, since asking also creates it. The string
    // is SDL's to free, and null means that no folder could be had.
    if (options.dataDir) {
        setup.documentsDir = *options.dataDir;
    } else if (char* pref = SDL_GetPrefPath("Quorvix", "Lumavoc")) {
        setup.documentsDir = pref;
        SDL_free(pref);
        // SDL ends the folder with a separator; the app joins its own.
        if (setup.documentsDir.size() > 1 && setup.documentsDir.back() == '/') {
            // A lone "/" is left whole, as cutting it would leave an empty path.
            setup.documentsDir.pop_back();
        }
    } else {
        setup.documentsDir = defaultDocumentsDir();
    }
    setup.tempDir = options.tempDir.value_or(defaultTempDir());
    return setup;
}

void SdlSystem::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        diagnostics_.say(url + ": cannot be opened: " + SDL_GetError());
    }
}

void SdlSystem::alert(const std::string& title, const std::string& message,
                      const std::vector<std::string>& buttons) {
#ifdef __EMSCRIPTEN__
    // The page has no threads to wait on a dialog, and the browser's own would stop the app
    // until answered: the alert is told on the console instead.
    (void)buttons;
    diagnostics_.say("alert: " + title + ": " + message);
    return;
#endif
    // A message box waits for its answer, and the app never needs the answer: it runs on a
    // thread of its own so that the event thread, and with it the app, goes on meanwhile.
    // SDL opens its own display connection for a message box, so this is safe beside the window.
    std::thread([title, message, buttons] {
        std::vector<SDL_MessageBoxButtonData> data;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            data.push_back({0, static_cast<int>(i), buttons[i].c_str()});
        }
        if (!data.empty()) data.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        const SDL_MessageBoxData box{
            SDL_MESSAGEBOX_INFORMATION,    nullptr,     title.c_str(), message.c_str(),
            static_cast<int>(data.size()), data.data(), nullptr};
        int pressed = 0;
        SDL_ShowMessageBox(&box, &pressed);
    }).detach();
}

void SdlSystem::setIdleTimerEnabled(bool enabled) {
    if (enabled) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

}  // namespace lv
