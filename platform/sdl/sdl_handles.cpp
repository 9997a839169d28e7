#include "platform/sdl/sdl_handles.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

namespace lv {

void SdlFree::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlFree::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

void SdlFree::operator()(TTF_Font* font) const {
    TTF_CloseFont(font);
}

void SdlFree::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

void SdlFree::operator()(Mix_Music* music) const {
    Mix_FreeMusic(music);
}

}  // namespace lv
