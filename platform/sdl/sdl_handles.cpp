/*
 * Frees each SDL object with its own library's call; the unique_ptr handles skip this when they
 * are null.
 */
#include "platform/sdl/sdl_handles.h"

#include <SDL.h>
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

}  // namespace lv
