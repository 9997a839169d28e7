#pragma once

#include <memory>
#include <string>

#include "platform/sdl/renderer/frame_renderer.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace lv {

class Engine;

// A 1024 x 768 software surface with its own renderer: the frame as the window would show it
// at one pixel per canvas point (or `scale` pixels, with the "@2x" pictures from 2 on), without
// a window or a video driver.
class OffscreenCanvas {
  public:
    // Nothing, with `error` set, when the surface or its renderer cannot be made.
    static std::unique_ptr<OffscreenCanvas> create(FontLibrary& fonts, Diagnostics& diagnostics,
                                                   std::string& error, int scale = 1);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    void render(Engine& engine, const std::string& assetsRoot);
    bool savePng(const std::string& file, std::string& error) const;
    // The pixels of the last render, for checks that compare frames.
    SDL_Surface* surface() const { return surface_; }

  private:
    OffscreenCanvas(SDL_Surface* surface, SDL_Renderer* renderer, FontLibrary& fonts,
                    Diagnostics& diagnostics, int scale);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<FrameRenderer> frame_;
};

}  // namespace lv
