#include "platform/sdl/renderer/render_layers.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace lv {

RenderLayers::~RenderLayers() {
    clear();
}

void RenderLayers::clear() {
    for (SDL_Texture* t : pool_) {
        if (t) SDL_DestroyTexture(t);
    }
    pool_.clear();
    stack_.clear();
}

SDL_Texture* RenderLayers::texture(std::size_t depth) {
    if (pool_.size() <= depth) pool_.resize(depth + 1, nullptr);
    if (!pool_[depth]) {
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_TARGET, width_, height_);
        // Copied pixel for pixel: no smoothing may blur it.
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        pool_[depth] = t;
    }
    return pool_[depth];
}

bool RenderLayers::target(SDL_Texture* texture) {
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    // A new target starts at scale 1; the elements are drawn in canvas points as before.
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
    return true;
}

void RenderLayers::copy(SDL_Texture* from, const PixelRect& area) {
    // In whole pixels, at scale 1, so that nothing is resampled on the way.
    SDL_RenderSetScale(renderer_, 1, 1);
    const SDL_Rect r{area.x, area.y, area.w, area.h};
    SDL_RenderCopy(renderer_, from, &r, &r);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

bool RenderLayers::beginFrame() {
    stack_.clear();
    if (!SDL_RenderTargetSupported(renderer_) || SDL_GetRenderTarget(renderer_)) return false;
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    if (w != width_ || h != height_) {
        clear();
        width_ = w;
        height_ = h;
    }
    SDL_RenderGetScale(renderer_, &scaleX_, &scaleY_);
    SDL_Texture* frame = texture(0);
    if (!frame || !target(frame)) {
        SDL_SetRenderTarget(renderer_, nullptr);
        return false;
    }
    stack_.push_back({frame, {0, 0, w, h}});
    return true;
}

bool RenderLayers::push(const Bounds& b) {
    if (stack_.empty()) return false;
    const int left = std::clamp(static_cast<int>(std::floor(b.left * scaleX_)), 0, width_);
    const int top = std::clamp(static_cast<int>(std::floor(b.top * scaleY_)), 0, height_);
    const int right = std::clamp(static_cast<int>(std::ceil(b.right * scaleX_)), 0, width_);
    const int bottom = std::clamp(static_cast<int>(std::ceil(b.bottom * scaleY_)), 0, height_);
    const PixelRect area{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_Texture* below = stack_.back().texture;
    SDL_Texture* layer = texture(stack_.size());
    if (!layer || !target(layer)) {
        target(below);
        return false;
    }
    SDL_SetTextureBlendMode(below, SDL_BLENDMODE_NONE);
    if (area.w > 0 && area.h > 0) copy(below, area);
    stack_.push_back({layer, area});
    return true;
}

void RenderLayers::pop(double alpha) {
    if (stack_.size() < 2) return;
    const Level level = stack_.back();
    stack_.pop_back();
    target(stack_.back().texture);
    if (level.area.w <= 0 || level.area.h <= 0) return;
    SDL_SetTextureBlendMode(level.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(level.texture,
                           static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
    copy(level.texture, level.area);
    SDL_SetTextureAlphaMod(level.texture, 255);
}

void RenderLayers::endFrame() {
    if (stack_.empty()) return;
    SDL_Texture* frame = stack_.front().texture;
    stack_.clear();
    // Back to the owner's target, with its own scale and viewport. The frame was drawn from
    // the texture's corner; it goes to the viewport's, which a canvas kept in shape moves off
    // the window's, pixel for pixel.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetTextureBlendMode(frame, SDL_BLENDMODE_NONE);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const SDL_Rect area{0, 0, std::min(viewport.w, width_), std::min(viewport.h, height_)};
    SDL_RenderCopy(renderer_, frame, &area, &area);
    SDL_RenderSetScale(renderer_, scaleX_, scaleY_);
}

}  // namespace lv
