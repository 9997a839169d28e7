#pragma once

#include <memory>

// Owning handles for the SDL objects the desktop backend keeps (the mixer's are in
// mixer_library.h): each frees its object with the library's own call when it goes, so that no
// cache needs a loop of frees of its own.
struct SDL_Surface;
struct SDL_Texture;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace lv {

struct SdlFree {
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(TTF_Font* font) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;

}  // namespace lv
