/*
 * Renders each distinct text once and hands the stored result back on later requests. get() looks
 * up the key, renders on a miss and stamps the entry with the current frame number; endFrame()
 * advances that number and drops entries whose stamp is too old. The byte total is adjusted with
 * each insertion and removal.
 */
#include "platform/sdl/renderer/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/sdl/renderer/font_library.h"

namespace lv {

namespace {

// About ten seconds at 30 fps.
constexpr std::uint64_t kKeepFrames = 300;
// Below this many texts nothing is let go: a screen's worth stays whatever is shown.
constexpr std::size_t kSmallCache = 256;

// Counts four bytes a pixel, so 200 x 30 gives 24000; without a texture it is 0, even if the size
// is set.
std::size_t textureBytes(const TextCache::Rendered& r) {
    if (!r.texture) return 0;
    return static_cast<std::size_t>(r.pixelWidth) * static_cast<std::size_t>(r.pixelHeight) * 4;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts)
    : renderer_(renderer), fonts_(fonts) {}

TextCache::~TextCache() {
    clear();
}

void TextCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

void TextCache::forget(std::map<Key, Entry>::iterator it) {
    bytes_ -= textureBytes(it->second.rendered);
    entries_.erase(it);
}

TextCache::Rendered TextCache::render(const Key& key) {
    Rendered out;
    TTF_Font* font = fonts_.font(key.pixelSize, key.bold);
    if (!font || key.text.empty()) return out;
    // Rendered opaque in its colour; the text's opacity is applied when it is drawn.
    const SDL_Color color{key.color.r, key.color.g, key.color.b, 255};
    SDL_Surface* surface = key.wrapPixels > 0
                               ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), color,
                                                                static_cast<Uint32>(key.wrapPixels))
                               : TTF_RenderUTF8_Blended(font, key.text.c_str(), color);
    const SurfacePtr pixels(surface);
    if (!pixels) return out;
    out.texture.reset(SDL_CreateTextureFromSurface(renderer_, pixels.get()));
    out.pixelWidth = pixels->w;
    out.pixelHeight = pixels->h;
    if (out.texture) SDL_SetTextureBlendMode(out.texture.get(), SDL_BLENDMODE_BLEND);
    return out;
}

// The reference stays valid while other texts are added, but not once endFrame() or clear() erases
// its entry.
const TextCache::Rendered& TextCache::get(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        // Failed renders are stored too, so they are not retried every frame.
        it = entries_.emplace(key, Entry{render(key), frame_}).first;
        bytes_ += textureBytes(it->second.rendered);
    }
    it->second.lastUsed = frame_;
    return it->second.rendered;
}

void TextCache::endFrame() {
    ++frame_;
    if (entries_.size() <= kSmallCache) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Last used in frame 10, a text survives at 310 and goes at 311.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Steps on before the erase invalidates the iterator.
            forget(it++);
        } else {
            ++it;
        }
    }
}

}  // namespace lv
