#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/common/canvas_stretch.h"
#include "platform/common/screen_memory.h"

struct SDL_Window;
struct SDL_Renderer;

namespace lv {

// The resizable desktop window and its renderer, with the canvas stretched over it, or fitted
// inside it in its own shape. Call refresh() after the window changes size.
class AppWindow {
  public:
    // A size below kMinimumWindow is raised to it.
    static std::unique_ptr<AppWindow> open(const std::string& title, WindowSize size, Screen screen,
                                           std::string& error);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;

    // Measures the window again and sets the renderer's scale (and, kept in shape, the
    // viewport the canvas is drawn into) to match.
    void refresh();
    // Fits the canvas inside the window in its own shape rather than stretching it over it.
    void setKeepShape(bool keep);
    bool keepsShape() const { return keepShape_; }
    // In the units of mouse events, for input.
    const CanvasStretch& windowStretch() const { return windowStretch_; }
    // In the renderer's pixels, which differ from window units on high-density screens.
    const CanvasStretch& pixelStretch() const { return pixelStretch_; }

    void present();

    // Full screen at the desktop's own resolution, so that switching changes no video mode.
    // False with `error` set when the system refuses.
    bool setScreen(Screen screen, std::string& error);
    Screen screen() const;
    // The picture the system shows for the window (task bar, switcher); false with `error` set
    // when it cannot be read.
    bool setIcon(const std::string& file, std::string& error);

  private:
    AppWindow(SDL_Window* window, SDL_Renderer* renderer)
        : sdlWindow_(window), renderer_(renderer) {}

    SDL_Window* sdlWindow_;
    SDL_Renderer* renderer_;
    CanvasStretch windowStretch_;
    CanvasStretch pixelStretch_;
    bool keepShape_ = false;
};

// Sets `renderer` to draw the canvas in canvas points as `pixels` (a stretch in the
// renderer's pixels) lays it on its target.
void layCanvas(SDL_Renderer* renderer, const CanvasStretch& pixels);

}  // namespace lv
