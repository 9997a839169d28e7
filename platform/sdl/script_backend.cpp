#include <memory>

#include "platform/sdl/diagnostics.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/offscreen_canvas.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/services.h"

namespace lv {

namespace {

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
        canvas = OffscreenCanvas::create(fonts, diagnostics, canvasError);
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
