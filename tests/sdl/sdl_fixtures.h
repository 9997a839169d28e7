#pragma once

// Small helpers for the desktop backend's tests: a scratch folder, PNG pictures of known
// colours written at test time, and pixel reads.

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"

namespace lv::test {

class ScratchDir {
  public:
    explicit ScratchDir(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() /
                ("lumavoc-" + name + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    // LUMAVOC_KEEP_SCRATCH=1 keeps the folder, to look at the pictures a test drew.
    ~ScratchDir() {
        if (const char* keep = std::getenv("LUMAVOC_KEEP_SCRATCH"); keep && *keep) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

// Vertical bands of the given colours, each `bandWidth` pixels wide.
inline bool writeBandsPng(const std::string& file, const std::vector<Color>& bands, int bandWidth,
                          int height) {
    const int width = bandWidth * static_cast<int>(bands.size());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const SDL_Rect r{static_cast<int>(i) * bandWidth, 0, bandWidth, height};
        const Color c = bands[i];
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    }
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    const bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

inline bool writeSolidPng(const std::string& file, Color c, int width, int height) {
    return writeBandsPng(file, {c}, width, height);
}

inline Color pixelAt(SDL_Surface* s, int x, int y) {
    Color c;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {0, 0, 0, 0};
    SDL_LockSurface(s);
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
    Uint32 value = 0;
    std::memcpy(&value, row + x * s->format->BytesPerPixel, s->format->BytesPerPixel);
    SDL_UnlockSurface(s);
    SDL_GetRGBA(value, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

inline Color pixelAt(SDL_Surface* s, Point p) {
    return pixelAt(s, static_cast<int>(p.x), static_cast<int>(p.y));
}

// Channel by channel within `tolerance`.
inline bool near(Color a, Color b, int tolerance = 3) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

inline std::string describe(Color c) {
    return "rgba(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           "," + std::to_string(c.a) + ")";
}

// A software renderer on a surface of any size, for drawing at window scales.
struct SoftwareTarget {
    SoftwareTarget(int w, int h)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer(SDL_CreateSoftwareRenderer(surface)) {}
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Surface* surface;
    SDL_Renderer* renderer;
};

}  // namespace lv::test
