#include "platform/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace lv {

SdlLibraries::SdlLibraries(std::uint32_t sdlFlags) : sdlFlags_(sdlFlags) {
    if (SDL_InitSubSystem(sdlFlags) != 0) {
        error_ = std::string("SDL: ") + SDL_GetError();
        return;
    }
    sdl_ = true;
    if (TTF_Init() != 0) {
        error_ = std::string("SDL_ttf: ") + TTF_GetError();
        return;
    }
    ttf_ = true;
    // SDL_image keeps no count and its quit unloads every decoder, so it is initialised here
    // and never shut down: the decoders stay for the life of the process.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error_ = std::string("SDL_image: no PNG support: ") + IMG_GetError();
    }
}

SdlLibraries::~SdlLibraries() {
    if (ttf_) TTF_Quit();
    if (sdl_) SDL_QuitSubSystem(sdlFlags_);
}

}  // namespace lv
