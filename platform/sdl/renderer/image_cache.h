#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/sdl/renderer/picture_decoder.h"
#include "platform/sdl/sdl_handles.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lv {

class Diagnostics;

// Pictures as textures of one renderer. A picture that cannot be loaded is told once and then
// stays missing. Pictures may be prefetched: decoded on decoder threads and made textures here a
// few at a time, so that no single frame waits for many decodes. The decoded pixels are freed as
// soon as they are a texture.
//
// Textures are kept within a budget of bytes (four per pixel): once a frame ends above it, the
// pictures drawn longest ago are let go, and load again if they are drawn again. A picture drawn
// in the frame just ended is never let go, so a scene larger than the budget still draws whole;
// the budget holds the scene on screen, the one faded from, and the menu to come back to.
class ImageCache {
  public:
    static constexpr std::size_t kDefaultBudgetBytes = std::size_t{32} << 20;

    struct Picture {
        TexturePtr texture;
        int pixelWidth = 0;
        int pixelHeight = 0;
        double density = 1;   // pixels per canvas point the file was made for: 2 for "@2x"
        bool opaque = false;  // no transparent pixel: drawn at full strength, it needs no blend
    };
    using Urgency = PictureDecoder::Urgency;
#ifdef __EMSCRIPTEN__
    // The browser build has no threads: pictures are decoded a few per frame on this one.
    static constexpr int kDecoderThreads = 0;
#else
    static constexpr int kDecoderThreads = 2;
#endif

    // `decode` turns files into pixels, on decoder threads too.
    ImageCache(SDL_Renderer* renderer, Diagnostics& diagnostics, DecodeFn decode = decodeImageFile,
               std::size_t budgetBytes = kDefaultBudgetBytes);
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    void setAssetsRoot(const std::string& root);
    // The renderer the textures are made for, for a cache made before it; set it once, before
    // the first get() or uploadPrefetched(). Prefetching needs none.
    void setRenderer(SDL_Renderer* renderer) {
        renderer_ = renderer;
    }
    // Whether "@2x" variants are preferred; a change reloads what is needed.
    void setHighResolution(bool on);

    // Null when the picture is missing or bad. A picture still being prefetched is waited for
    // (never longer than its own decode), one not yet started is decoded here.
    const Picture* get(const std::string& assetPath);

    // Starts decoding a picture off this thread; the decoder threads start with the first.
    void prefetch(const std::string& assetPath, Urgency urgency);
    // Starts the decoder threads now, where starting them later would be unsafe.
    void startDecoder();
    // Run on a decoder thread after each prefetched picture, to wake this thread.
    void setOnPrefetched(std::function<void()> fn);
    // Makes textures of prefetched pictures until `budgetMs` have gone by, at least one.
    // True when more are ready and waiting.
    bool uploadPrefetched(double budgetMs);
    // Until every prefetch has been decoded (not yet uploaded); for measurements and tests.
    void waitForPrefetches();

    // Lets go of every texture; pictures load again when next drawn.
    void clear();
    // Called once a frame has been drawn: keeps the textures within the budget.
    void endFrame();
    // The bytes held in textures now.
    std::size_t bytes() const {
        return bytes_;
    }
    // Whether a picture is held, as a texture or as known to be missing; for tests.
    bool holds(const std::string& assetPath) const {
        return pictures_.count(assetPath) != 0;
    }

  private:
    struct Entry {
        Picture picture;
        std::uint64_t lastDrawn = 0;  // the frame count when last drawn or made
    };
    Picture load(const std::string& assetPath);
    Picture upload(DecodedPicture decoded);
    void keep(const std::string& assetPath, Picture picture);
    DecodeJob job(const std::string& assetPath) const;

    SDL_Renderer* renderer_;
    Diagnostics& diagnostics_;
    DecodeFn decode_;
    std::string root_;
    bool highResolution_ = false;
    // Raised by clear(): what was decoded before is for another root or resolution.
    std::uint64_t generation_ = 0;
    std::map<std::string, Entry> pictures_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::function<void()> onPrefetched_;
    std::unique_ptr<PictureDecoder> decoder_;
};

}  // namespace lv
