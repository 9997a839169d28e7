/*
 * Keeps rendered texts as textures between frames, so that a text drawn again under the same key
 * is looked up instead of rendered again. get() finds or renders an entry and stamps it with the
 * current frame number; endFrame() advances that number and drops entries gone stale. The cache
 * owns its textures, so it must be destroyed or cleared while the renderer still exists.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/font_library.h"

namespace lv {

namespace {

// About ten seconds at 30 fps.
constexpr std::uint64_t kKeepFrames = 300;
// Below this many texts nothing is let go: a screen's worth stays whatever is shown.
constexpr std::size_t kSmallCache = 256;

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    clear();
}

void TextCache::clear() {
    for (auto& [key, entry] : entries_) {
        if (entry.rendered.texture) SDL_DestroyTexture(entry.rendered.texture);
    }
    entries_.clear();
}

TextCache::Rendered TextCache::render(const Key& key) {
    Rendered out;
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    // An empty result is cached by get() like a good one, so callers must expect a null texture.
    if (!font || key.text.empty()) return out;
    // Rendered opaque in its colour; the text's opacity is applied when it is drawn.
    const SDL_Color color{key.color.r, key.color.g, key.color.b, 255};
    SDL_Surface* surface = key.wrapPixels > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), color,
                                                                static_cast<Uint32>(key.wrapPixels))
                               : TTF_RenderUTF8_Blended(font, key.text.c_str(), color);
    if (!surface) return out;
    out.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    out.pixelWidth = surface->w;
    out.pixelHeight = surface->h;
    SDL_FreeSurface(surface);
    if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return out;
}

const TextCache::Rendered& TextCache::get(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{render(key), frame_}).first;
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    if (entries_.size() <= kSmallCache) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last used in frame 100 stays through frame 400 and goes at 401, where the
        // difference is 301.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.rendered.texture) SDL_DestroyTexture(it->second.rendered.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace lv
