/*
 * Turns picture files into SDL textures, either when a frame first asks for one or ahead of time
 * from pixels a decoder has ready. Both paths run through upload() and keep(), so a failed picture
 * ends up in the map too, as an entry without a texture, and is not tried again until clear(). A
 * generation number ties each decode to the root and resolution it was made for. The frame
 * counter, stamped on entries by get() and advanced by endFrame(), decides what may be let go.
 */
#include "platform/sdl/renderer/image_cache.h"

#include <SDL.h>

#include <chrono>

#include "platform/common/diagnostics.h"
#include "platform/services/asset_path.h"

namespace lv {

namespace {

// Four bytes per pixel, so 100 by 50 pixels count as 20,000. An entry without a texture counts as
// nothing, even when its size was filled in before the texture failed.
std::size_t textureBytes(const ImageCache::Picture& picture) {
    if (!picture.texture) return 0;
    return static_cast<std::size_t>(picture.pixelWidth) *
           static_cast<std::size_t>(picture.pixelHeight) * 4;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, Diagnostics& diagnostics, DecodeFn decode,
                       std::size_t budgetBytes)
    : renderer_(renderer),
      diagnostics_(diagnostics),
      decode_(std::move(decode)),
      budget_(budgetBytes) {}

// The decoder ends first, while the members it was given still exist; clear() then has only the
// map left to empty.
ImageCache::~ImageCache() {
    decoder_.reset();
    clear();
}

void ImageCache::clear() {
    pictures_.clear();
    bytes_ = 0;
    // A decode that still finishes after this carries the old number, and uploadPrefetched()
    // throws its result away.
    ++generation_;
    if (decoder_) decoder_->dropQueued();
}

void ImageCache::setAssetsRoot(const std::string& root) {
    // Callers may set the root before every frame; without this test each such call would drop all
    // textures.
    if (root == root_) return;
    clear();
    root_ = root;
}

void ImageCache::setHighResolution(bool on) {
    if (on == highResolution_) return;
    clear();
    highResolution_ = on;
}

DecodeJob ImageCache::job(const std::string& assetPath) const {
    return {assetPath, root_, highResolution_, generation_};
}

// Failure is returned as a picture without a texture, which the callers store like any other.
ImageCache::Picture ImageCache::upload(DecodedPicture decoded) {
    Picture picture;
    picture.density = decoded.density;
    picture.opaque = decoded.opaque;
    const std::string& file = decoded.file;
    if (decoded.outsideAssets) {
        diagnostics_.once("image:" + file, file + ": not loaded: " + kLeavesAssets);
        return picture;
    }
    if (!decoded.surface) {
        diagnostics_.once("image:" + file, file + ": cannot be loaded: " + decoded.error);
        return picture;
    }
    picture.texture.reset(SDL_CreateTextureFromSurface(renderer_, decoded.surface.get()));
    // The size must be read before the surface is freed below; textureBytes() depends on it.
    picture.pixelWidth = decoded.surface->w;
    picture.pixelHeight = decoded.surface->h;
    // The pixels live on in the texture only.
    decoded.surface.reset();
    if (!picture.texture) {
        diagnostics_.once("image:" + file, file + ": cannot be made a texture: " + SDL_GetError());
        return picture;
    }
    SDL_SetTextureBlendMode(picture.texture.get(), SDL_BLENDMODE_BLEND);
    return picture;
}

// The path must not be held yet: emplace() would leave the old entry in place while the bytes were
// still added. Both callers check first.
void ImageCache::keep(const std::string& assetPath, Picture picture) {
    bytes_ += textureBytes(picture);
    pictures_.emplace(assetPath, Entry{std::move(picture), frame_});
}

void ImageCache::endFrame() {
    ++frame_;
    if (bytes_ <= budget_) return;
    // Oldest first; a picture of the frame just drawn stays, whatever the budget.
    std::multimap<std::uint64_t, std::map<std::string, Entry>::iterator> byAge;
    for (auto it = pictures_.begin(); it != pictures_.end(); ++it) {
        // With the counter just raised from 7 to 8, a picture stamped 7 stays (7 + 1 is not below
        // 8) and one stamped 6 may go. Missing pictures are passed over, as dropping them frees no
        // bytes and would cause another load attempt.
        if (it->second.picture.texture && it->second.lastDrawn + 1 < frame_) {
            byAge.emplace(it->second.lastDrawn, it);
        }
    }
    for (auto& [drawn, it] : byAge) {
        if (bytes_ <= budget_) break;
        bytes_ -= textureBytes(it->second.picture);
        // Erasing from a std::map leaves the other iterators in byAge valid.
        pictures_.erase(it);
    }
}

ImageCache::Picture ImageCache::load(const std::string& assetPath) {
    if (assetPath.empty()) return {};
    if (decoder_) {
        if (auto ready = decoder_->claim(assetPath, generation_)) return upload(std::move(*ready));
    }
    return upload(decodePicture(decode_, job(assetPath)));
}

// The pointer leads into the map entry: later insertions do not move it, but clear() or an
// eviction in endFrame() ends it, so it should not be kept across frames.
const ImageCache::Picture* ImageCache::get(const std::string& assetPath) {
    auto it = pictures_.find(assetPath);
    if (it == pictures_.end()) {
        keep(assetPath, load(assetPath));
        it = pictures_.find(assetPath);
    }
    it->second.lastDrawn = frame_;
    return it->second.picture.texture ? &it->second.picture : nullptr;
}

void ImageCache::setOnPrefetched(std::function<void()> fn) {
    // Kept here as well, so that a decoder started later is given it.
    onPrefetched_ = std::move(fn);
    if (decoder_) decoder_->setOnFinished(onPrefetched_);
}

void ImageCache::prefetch(const std::string& assetPath, Urgency urgency) {
    if (assetPath.empty() || pictures_.count(assetPath)) return;
    startDecoder();
    decoder_->request(job(assetPath), urgency);
}

void ImageCache::startDecoder() {
    if (!decoder_) {
        decoder_ = std::make_unique<PictureDecoder>(decode_, kDecoderThreads, onPrefetched_);
    }
}

bool ImageCache::uploadPrefetched(double budgetMs) {
    if (!decoder_) return false;
    // Without decoder threads half of the pass decodes; with them this does nothing.
    const bool moreQueued = decoder_->decodeQueued(budgetMs / 2);
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double, std::milli>(budgetMs));
    // The clock is read only after a result has been taken, so even a budget of zero makes
    // progress.
    while (auto ready = decoder_->takeFinished()) {
        // Made for another root or resolution, or drawn (and so loaded) in the meantime.
        if (ready->generation == generation_ && !pictures_.count(ready->assetPath)) {
            // Copied because upload() takes over the contents of `ready`, path included, before
            // keep() uses the key.
            const std::string path = ready->assetPath;
            keep(path, upload(std::move(*ready)));
        }
        if (Clock::now() >= deadline) break;
    }
    return moreQueued || decoder_->hasFinished();
}

void ImageCache::waitForPrefetches() {
    if (decoder_) decoder_->waitUntilIdle();
}

}  // namespace lv
