#include "platform/sdl/browser/browser_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

namespace lv {

BrowserPictures::BrowserPictures(std::string assetsRoot) : prefix_(std::move(assetsRoot)) {
    if (prefix_.empty() || prefix_.back() != '/') prefix_ += '/';
}

bool BrowserPictures::bootDecoded() const {
    return EM_ASM_INT({ return Module.lumavocPictures.bootDone ? 1 : 0; }) != 0;
}

int BrowserPictures::decodePack(std::string_view pack) const {
    return EM_ASM_INT({ return Module.lumavocDecodePack($0, $1); }, pack.data(), pack.size());
}

bool BrowserPictures::packDecoded(int ticket) const {
    return EM_ASM_INT({ return Module.lumavocPackDecoded($0) ? 1 : 0; }, ticket) != 0;
}

void BrowserPictures::forgetDecoded() const {
    EM_ASM({ Module.lumavocForgetPictures(); });
}

SDL_Surface* BrowserPictures::load(const std::string& file) const {
    if (file.compare(0, prefix_.size(), prefix_) == 0) {
        const std::string path = file.substr(prefix_.size());
        int size[2] = {0, 0};
        const bool decoded =
            EM_ASM_INT({ return Module.lumavocPictureSize(UTF8ToString($0), $1) ? 1 : 0; },
                       path.c_str(), size) != 0;
        if (decoded) {
            SDL_Surface* surface =
                SDL_CreateRGBSurfaceWithFormat(0, size[0], size[1], 32, SDL_PIXELFORMAT_ABGR8888);
            const bool filled =
                surface && EM_ASM_INT({ return Module.lumavocPicturePixels($0, $1) ? 1 : 0; },
                                      surface->pixels, surface->pitch) != 0;
            if (filled) return surface;
            SDL_FreeSurface(surface);
        }
    }
    return IMG_Load(file.c_str());
}

}  // namespace lv
