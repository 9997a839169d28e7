/*
 * Loads asset pictures into textures and keeps them under their asset path. get() fills the map
 * through load() at the first request, and the entry stays, failed or not, until clear(). The key
 * holds neither the asset folder nor the resolution, so a change of either empties the map.
 */
#include "platform/sdl/image_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "platform/sdl/asset_paths.h"
#include "platform/sdl/diagnostics.h"

namespace lv {

ImageCache::ImageCache(SDL_Renderer* renderer, Diagnostics& diagnostics)
    : renderer_(renderer), diagnostics_(diagnostics) {}

// The renderer must outlive the cache: destroying an SDL renderer frees its textures, which
// clear() would then destroy again.
ImageCache::~ImageCache() {
    clear();
}

void ImageCache::clear() {
    for (auto& [path, picture] : pictures_) {
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    }
    pictures_.clear();
}

void ImageCache::setAssetsRoot(const std::string& root) {
    if (root == root_) return;
    clear();
    root_ = root;
}

void ImageCache::setHighResolution(bool on) {
    if (on == highResolution_) return;
    clear();
    highResolution_ = on;
}

ImageCache::Picture ImageCache::load(const std::string& assetPath) {
    Picture picture;
    if (assetPath.empty()) return picture;
    const std::string file = assetFile(root_, assetPath);
    std::string chosen = file;
    if (highResolution_) {
        std::error_code ec;
        const std::string variant = highResolutionVariant(file);
        // With the error code a failed check returns false instead of throwing, and the plain file
        // is used.
        if (std::filesystem::is_regular_file(variant, ec)) {
            chosen = variant;
            // Two pixels per point: a variant 200 pixels wide covers 100 points.
            picture.density = 2;
        }
    }
    SDL_Surface* surface = IMG_Load(chosen.c_str());
    if (!surface) {
        diagnostics_.once("image:" + chosen, chosen + ": cannot be loaded: " + IMG_GetError());
        return picture;
    }
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    picture.pixelWidth = surface->w;
    picture.pixelHeight = surface->h;
    SDL_FreeSurface(surface);
    if (!picture.texture) {
        diagnostics_.once("image:" + chosen,
                          chosen + ": cannot be made a texture: " + SDL_GetError());
        return picture;
    }
    // Without blending neither the picture's own transparency nor an alpha set on the texture
    // would show.
    SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
    return picture;
}

const ImageCache::Picture* ImageCache::get(const std::string& assetPath) {
    auto it = pictures_.find(assetPath);
    // Map entries do not move when others are added, so a returned pointer holds until clear(),
    // which both setters call on a change.
    if (it == pictures_.end()) it = pictures_.emplace(assetPath, load(assetPath)).first;
    return it->second.texture ? &it->second : nullptr;
}

}  // namespace lv
