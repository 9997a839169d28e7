#include <cstdlib>
#include <memory>
#include <string>

#include "platform/common/diagnostics.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/offscreen_canvas.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/services.h"

namespace lv {

namespace {

// Pixels per canvas point of `shot`: 1, or LUMAVOC_SHOT_SCALE (the browser build's poster of
// the menu is shot at each pixel density it serves).
// 0 when it names no scale the canvas can take.
int shotScale() {
    const char* value = std::getenv("LUMAVOC_SHOT_SCALE");
    if (!value || !*value) return 1;
    char* end = nullptr;
    const long scale = std::strtol(value, &end, 10);
    return *end == '\0' && scale >= 1 && scale <= 4 ? static_cast<int>(scale) : 0;
}

// What the script driver borrows from the desktop backend, brought up on first use: the font
// when text is first measured, the offscreen canvas at the first `shot`.
struct ShotKit {
    std::unique_ptr<SdlLibraries> libraries;
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    TtfTextMetrics metrics{fonts};
    std::unique_ptr<OffscreenCanvas> canvas;
    std::string canvasError;

    bool shot(Engine& engine, Services& services, const std::string& file, std::string& error) {
        if (!canvas && canvasError.empty()) open();
        if (!canvas) {
            error = canvasError;
            return false;
        }
        // Missing pictures are told on the run's console, which lives only during the call.
        diagnostics.setConsole(&services.console);
        canvas->render(engine, services.assetsRoot);
        diagnostics.setConsole(nullptr);
        return canvas->savePng(file, error);
    }

    void open() {
        libraries = std::make_unique<SdlLibraries>(0);
        if (!libraries->ok()) {
            canvasError = libraries->error();
            return;
        }
        const int scale = shotScale();
        if (scale == 0) {
            canvasError = "LUMAVOC_SHOT_SCALE must be 1, 2, 3 or 4";
            return;
        }
        canvas = OffscreenCanvas::create(fonts, diagnostics, canvasError, scale);
    }
};

}  // namespace

ScriptBackend makeScriptBackend(const Options&) {
    auto kit = std::make_shared<ShotKit>();
    ScriptBackend backend;
    backend.metrics = &kit->metrics;
    // The function holds the kit, so the metrics live as long as any copy of the backend.
    backend.shot = [kit](Engine& engine, Services& services, const std::string& file,
                         std::string& error) { return kit->shot(engine, services, file, error); };
    return backend;
}

}  // namespace lv
