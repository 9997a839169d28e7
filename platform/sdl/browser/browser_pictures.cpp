/*
 * Gives the renderer the pictures that the page's script has decoded, and decodes the file itself
 * when the script has none. The pixels and their state stay on the script's side; this class holds
 * only the asset root, which it cuts from file names. load() takes a picture's size first, then
 * has its pixels written into a surface of that size. The second call names no picture, so no
 * other picture may be taken between the two.
 */
#include "platform/sdl/browser/browser_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <emscripten.h>

namespace lv {

BrowserPictures::BrowserPictures(std::string assetsRoot) : prefix_(std::move(assetsRoot)) {
    // The closing slash keeps a root "assets" from matching "assets2/a.png", and makes
    // "assets/a.png" come out as "a.png" rather than "/a.png".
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

bool BrowserPictures::hasDecoded(const std::string& assetPath) const {
    return EM_ASM_INT(
               {
                   var path = UTF8ToString($0);
                   var decoded = Module.lumavocPictures.decoded;
                   var dot = path.lastIndexOf('.');
                   var variant = dot > path.lastIndexOf('/')
                                     ? path.substring(0, dot) + '@2x' + path.substring(dot)
                                     : path + '@2x';
                   return decoded[path] || decoded[variant] ? 1 : 0;
               },
               assetPath.c_str()) != 0;
}

bool BrowserPictures::takeSize(const std::string& file, int& width, int& height) const {
    if (file.compare(0, prefix_.size(), prefix_) != 0) return false;
    const std::string path = file.substr(prefix_.size());
    int size[2] = {0, 0};
    const bool taken =
        EM_ASM_INT({ return Module.lumavocPictureSize(UTF8ToString($0), $1) ? 1 : 0; },
                   path.c_str(), size) != 0;
    width = size[0];
    height = size[1];
    return taken;
}

SDL_Surface* BrowserPictures::load(const std::string& file) const {
    int width = 0;
    int height = 0;
    if (takeSize(file, width, height)) {
        // In WebAssembly's little-endian memory this format puts the bytes in the order R, G, B,
        // A.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
        const bool filled =
            surface && EM_ASM_INT({ return Module.lumavocPicturePixels($0, $1) ? 1 : 0; },
                                  surface->pixels, surface->pitch) != 0;
        if (filled) return surface;
        // Also reached when no surface could be made: SDL_FreeSurface ignores null.
        SDL_FreeSurface(surface);
        // The file is decoded here instead.
        EM_ASM({ Module.lumavocPictureDrop(); });
    }
    return IMG_Load(file.c_str());
}

}  // namespace lv
