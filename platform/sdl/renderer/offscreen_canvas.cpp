/*
 * Draws the engine's frames into a surface in memory with SDL's software renderer and saves them
 * as PNG files. create() builds the surface, then the renderer on top of it, and hands both to the
 * canvas, which frees them in reverse order. render() leaves a finished frame in the surface, and
 * savePng() encodes whatever the surface holds at that moment, so it belongs after render().
 */
#include "platform/sdl/renderer/offscreen_canvas.h"

#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/geometry.h"
#include "platform/services/file_replace.h"

namespace lv {

// On failure `error` says why, whatever was already made is freed, and null is returned. At scale
// 2 the surface is twice the canvas on each side, and the renderer's scale takes point (10, 20) to
// pixel (20, 40).
std::unique_ptr<OffscreenCanvas> OffscreenCanvas::create(FontLibrary& fonts,
                                                         Diagnostics& diagnostics,
                                                         std::string& error, int scale) {
    if (scale < 1 || scale > 4) {
        error = "an offscreen canvas is 1 to 4 pixels per point, not " + std::to_string(scale);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kCanvasWidth) * scale,
                                                          static_cast<int>(kCanvasHeight) * scale,
                                                          32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // The frame is drawn in canvas points, as in the window.
    if (scale != 1 &&
        SDL_RenderSetScale(renderer, static_cast<float>(scale), static_cast<float>(scale)) != 0) {
        error = std::string("cannot scale the offscreen renderer: ") + SDL_GetError();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        return nullptr;
    }
    // From here on the canvas owns the surface and the renderer.
    return std::unique_ptr<OffscreenCanvas>(
        new OffscreenCanvas(surface, renderer, fonts, diagnostics, scale));
}

OffscreenCanvas::OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, FontLibrary& fonts,
                                 Diagnostics& diagnostics, int scale)
    : surface_(surface),
      renderer_(renderer),
      frame_(std::make_unique<FrameRenderer>(renderer, fonts, diagnostics)) {
    frame_->setPixelScale(scale, scale);
}

OffscreenCanvas::~OffscreenCanvas() {
    frame_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    // The renderer draws into this surface, so the surface goes last.
    SDL_FreeSurface(surface_);
}

void OffscreenCanvas::render(Engine& engine, const std::string& assetsRoot) {
    frame_->setAssetsRoot(assetsRoot);
    frame_->drawFrame(engine);
    // SDL may hold drawing commands back in a queue; presenting carries them out, so that the
    // pixels are in the surface for savePng().
    SDL_RenderPresent(renderer_);
}

bool OffscreenCanvas::savePng(const std::string& file, std::string& error) const {
    // Encoded in memory first, so that the file is written by code that checks every step and
    // leaves no partial picture behind. Room for the pixels stored without any compression.
    const std::size_t raw =
        static_cast<std::size_t>(surface_->h) * (static_cast<std::size_t>(surface_->pitch) + 1);
    // The memory sink cannot grow, so the room is set beforehand. PNG puts one filter byte before
    // each row, hence pitch + 1, and the rest is for compression and chunk overhead: 100 rows of
    // 400 bytes give 40,100 + 626 + 65,536 = 106,262 bytes.
    std::string png(raw + raw / 64 + 65536, '\0');
    SDL_RWops* sink = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    if (!sink) {
        error = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    // The 0 keeps the sink open after encoding, so that its position can still be read as the
    // length of the PNG.
    const bool encoded = IMG_SavePNG_RW(surface_, sink, 0) == 0;
    const Sint64 size = SDL_RWtell(sink);
    SDL_RWclose(sink);
    if (!encoded || size <= 0) {
        error = std::string("cannot encode the picture: ") + IMG_GetError();
        return false;
    }
    // Cuts off the unused zero bytes, which would otherwise be written to the file.
    png.resize(static_cast<std::size_t>(size));
    if (!replaceFile(file, png, error)) {
        error = "cannot write the picture: " + error;
        return false;
    }
    return true;
}

}  // namespace lv
