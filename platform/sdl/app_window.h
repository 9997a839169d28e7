#pragma once

#include <memory>
#include <string>

#include "platform/sdl/canvas_stretch.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lv {

// The resizable desktop window and its renderer, with the canvas stretched over it. Call
// refresh() after the window changes size.
class AppWindow {
  public:
    static std::unique_ptr<AppWindow> open(const std::string& title, WindowSize size,
                                           std::string& error);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;

    // Measures the window again and sets the renderer's per-axis scale to match.
    void refresh();
    // In the units of mouse events, for input.
    const CanvasStretch& windowStretch() const { return windowStretch_; }
    // In the renderer's pixels, which differ from window units on high-density screens.
    const CanvasStretch& pixelStretch() const { return pixelStretch_; }

    void present();

  private:
    AppWindow(SDL_Window* window, SDL_Renderer* renderer)
        : sdlWindow_(window), renderer_(renderer) {}

    SDL_Window* sdlWindow_;
    SDL_Renderer* renderer_;
    CanvasStretch windowStretch_;
    CanvasStretch pixelStretch_;
};

}  // namespace lv
