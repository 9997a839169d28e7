#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/engine/geometry.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lv {

class FontLibrary;

// Rendered texts as textures, kept while they are drawn. Texts not drawn for a while are let
// go, so a changing text (a counter, a name) does not pile up textures.
class TextCache {
  public:
    struct Rendered {
        TexturePtr texture;  // null for an empty text
        int pixelWidth = 0;
        int pixelHeight = 0;
    };
    struct Key {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        Color color;
        int wrapPixels = 0;  // 0: one line
        bool operator<(const Key& o) const {
            return std::tie(text, pixelSize, bold, color.r, color.g, color.b, color.a, wrapPixels) <
                   std::tie(o.text, o.pixelSize, o.bold, o.color.r, o.color.g, o.color.b, o.color.a,
                            o.wrapPixels);
        }
    };

    TextCache(SDL_Renderer* renderer, FontLibrary& fonts);
    // For a cache made before its renderer: set once, before the first get().
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    const Rendered& get(const Key& key);
    // Called once a frame: forgets texts that have not been drawn for many frames.
    void endFrame();
    std::size_t size() const { return entries_.size(); }
    std::size_t bytes() const { return bytes_; }
    // Lets go of every texture.
    void clear();

  private:
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };
    Rendered render(const Key& key);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    void forget(std::map<Key, Entry>::iterator it);

    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace lv
