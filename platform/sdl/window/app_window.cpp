#include "platform/sdl/window/app_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_handles.h"

namespace lv {

std::unique_ptr<AppWindow> AppWindow::open(const std::string& title, WindowSize size, Screen screen,
                                           std::string& error) {
    const int width = std::max(size.width, kMinimumWindow.width);
    const int height = std::max(size.height, kMinimumWindow.height);
    std::uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    if (screen == Screen::Full) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // The page's canvas is made for WebGL from the start: otherwise making the renderer
    // makes the window again, and each new window resizes the canvas twice, which costs the
    // browser a new drawing buffer each time.
    flags |= SDL_WINDOW_OPENGL;
#endif
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Pictures are stretched by a different factor on each axis; smooth them rather than
    // doubling every other pixel.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Frames are paced by the app at 30 per second; waiting for the display's refresh as well
    // would only add latency.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Set only now, as the size hint of the native window, which making the renderer may
    // replace (to give it a GL context).
    SDL_SetWindowMinimumSize(window, kMinimumWindow.width, kMinimumWindow.height);
    // Shown only now: a click on the first native window would be lost.
    SDL_ShowWindow(window);
    std::unique_ptr<AppWindow> app(new AppWindow(window, renderer));
    app->refresh();
    return app;
}

AppWindow::~AppWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(sdlWindow_);
}

std::uint32_t AppWindow::id() const {
    return SDL_GetWindowID(sdlWindow_);
}

void AppWindow::refresh() {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(sdlWindow_, &w, &h);
    windowStretch_ = CanvasStretch::forWindow(w, h, keepShape_);
    int pw = 0;
    int ph = 0;
    if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0) {
        pw = w;
        ph = h;
    }
    pixelStretch_ = CanvasStretch::forWindow(pw, ph, keepShape_);
    layCanvas(renderer_, pixelStretch_);
}

void layCanvas(SDL_Renderer* renderer, const CanvasStretch& pixels) {
    // Our own scale and viewport rather than SDL's logical size, which also turns input
    // events into canvas points on its own: input goes through windowStretch() instead.
    if (!pixels.keptShape) {
        SDL_RenderSetScale(renderer, static_cast<float>(pixels.scaleX),
                           static_cast<float>(pixels.scaleY));
        SDL_RenderSetViewport(renderer, nullptr);
        return;
    }
    // The viewport is given in pixels at scale 1. Clearing the frame ignores it, so the
    // surround gets the colour behind the scenes; drawing keeps inside it.
    SDL_RenderSetScale(renderer, 1, 1);
    const SDL_Rect canvas{static_cast<int>(pixels.left), static_cast<int>(pixels.top),
                          static_cast<int>(std::lround(kCanvasWidth * pixels.scaleX)),
                          static_cast<int>(std::lround(kCanvasHeight * pixels.scaleY))};
    SDL_RenderSetViewport(renderer, &canvas);
    SDL_RenderSetScale(renderer, static_cast<float>(pixels.scaleX),
                       static_cast<float>(pixels.scaleY));
}

void AppWindow::setKeepShape(bool keep) {
    if (keep == keepShape_) return;
    keepShape_ = keep;
    refresh();
}

void AppWindow::present() {
    SDL_RenderPresent(renderer_);
}

bool AppWindow::setScreen(Screen screen, std::string& error) {
    const std::uint32_t flags = screen == Screen::Full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    if (SDL_SetWindowFullscreen(sdlWindow_, flags) != 0) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

Screen AppWindow::screen() const {
    const std::uint32_t full = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
    return (SDL_GetWindowFlags(sdlWindow_) & full) != 0 ? Screen::Full : Screen::Windowed;
}

bool AppWindow::setIcon(const std::string& file, std::string& error) {
    const SurfacePtr icon(IMG_Load(file.c_str()));
    if (!icon) {
        error = IMG_GetError();
        return false;
    }
    SDL_SetWindowIcon(sdlWindow_, icon.get());
    return true;
}

}  // namespace lv
