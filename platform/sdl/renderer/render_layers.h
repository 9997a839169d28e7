#pragma once

#include <cstddef>
#include <vector>

#include "platform/common/fade_layers.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lv {

// Offscreen pictures for drawing a group of elements apart and laying it over the frame at one
// opacity. A layer starts as a copy of what lies under it, so its elements are drawn over the
// real backdrop and the layer is laid back opaque: the result is the backdrop mixed with "the
// backdrop with the group on it" by the layer's alpha, exactly as a picture fading as a whole.
// That needs the frame itself offscreen, so a layered frame is drawn into a texture of the
// renderer's output size and copied out at its end. Textures are kept from frame to frame.
class RenderLayers {
  public:
    explicit RenderLayers(SDL_Renderer* renderer) : renderer_(renderer) {}
    // For layers made before their renderer: set once, before the first frame.
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }
    ~RenderLayers();
    RenderLayers(const RenderLayers&) = delete;
    RenderLayers& operator=(const RenderLayers&) = delete;

    // Points the renderer at the offscreen frame, keeping the owner's scale. False (and the
    // renderer left as it was) when the renderer has no render targets or none could be made.
    bool beginFrame();
    // Starts a layer over the given canvas rectangle; false when it could not, and then the
    // caller draws as if there were no layer.
    bool push(const Bounds& canvasBounds);
    // Lays the latest layer over the one below it at `alpha`.
    void pop(double alpha);
    // Copies the frame out to where the owner pointed the renderer.
    void endFrame();
    // Lets go of every texture (also after the renderer lost them).
    void clear();

  private:
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct Level {
        SDL_Texture* texture = nullptr;
        PixelRect area;
    };
    SDL_Texture* texture(std::size_t depth);
    bool target(SDL_Texture* texture);
    void copy(SDL_Texture* from, const PixelRect& area);

    SDL_Renderer* renderer_;
    std::vector<SDL_Texture*> pool_;
    int width_ = 0;
    int height_ = 0;
    float scaleX_ = 1;
    float scaleY_ = 1;
    std::vector<Level> stack_;
};

}  // namespace lv
