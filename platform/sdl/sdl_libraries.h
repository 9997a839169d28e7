#pragma once

#include <cstdint>
#include <string>

namespace lv {

// Holds SDL subsystems, SDL_image and SDL_ttf open for as long as it lives. Each library
// counts its users, so the window and the offscreen renderer may both hold one.
class SdlLibraries {
  public:
    // `sdlFlags`: SDL_INIT_* subsystems; 0 for none (the software renderer needs none).
    explicit SdlLibraries(std::uint32_t sdlFlags);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

    bool ok() const { return error_.empty(); }
    // Why it failed, for a diagnostic.
    const std::string& error() const { return error_; }

  private:
    std::uint32_t sdlFlags_ = 0;
    bool sdl_ = false;
    bool ttf_ = false;
    std::string error_;
};

}  // namespace lv
