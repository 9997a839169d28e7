#pragma once

// The backend's renderer (platform/sdl/renderer/), on SDL2's renderer, SDL2_image and SDL2_ttf;
// the window, the browser page and the script driver's offscreen `shot` share it.
//
// Implemented:
//  [x] Frames of the engine's display tree in canvas points (this file): pictures, sprites,
//      buttons, text and rectangles, each at its opacity; scene fades (fade_layers.h) and groups
//      that fade as a whole drawn through offscreen layers (render_layers.h); the alert panel over
//      the frame (alert_painter.h).
//  [x] Pictures (image_cache.h): decoded ahead on decoder threads (picture_decoder.h) and made
//      textures a few a frame, the "@2x" files on dense screens, textures kept within a
//      budget of bytes.
//  [x] Text (font_library.h, text_cache.h): the app's one font, bundled or looked up once and
//      the choice kept, measured with the face that draws it.
//  [x] An offscreen canvas without a window or video driver (offscreen_canvas.h), and the
//      script driver's text and `shot` (script_backend.cpp).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/fade_layers.h"
#include "platform/engine/node.h"
#include "platform/sdl/renderer/image_cache.h"
#include "platform/sdl/renderer/render_layers.h"
#include "platform/sdl/renderer/text_cache.h"

struct SDL_Renderer;

namespace lv {

class Engine;
class FontLibrary;
class Diagnostics;

// How much of each scene shows during a fade: the scene left fades out to the background
// colour over the first half, the new one fades in from it over the second.
struct FadeAlphas {
    double from = 0;
    double to = 1;
};
FadeAlphas fadeAlphas(double progress);

// Draws what the engine shows, in canvas points; whoever owns the renderer maps those points
// to its pixels. The window and the offscreen `shot` share this code.
class FrameRenderer {
  public:
    FrameRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Diagnostics& diagnostics,
                  DecodeFn decode = decodeImageFile);
    // One whose renderer comes later, so that the first scene's pictures decode while the
    // window is made: it prefetches at once, and draws nothing before setTarget().
    FrameRenderer(FontLibrary& fonts, Diagnostics& diagnostics, DecodeFn decode = decodeImageFile)
        : FrameRenderer(nullptr, fonts, diagnostics, std::move(decode)) {}
    // The renderer to draw with, once, before the first frame. The renderer must outlive this.
    void setTarget(SDL_Renderer* renderer);

    void setAssetsRoot(const std::string& root) { images_.setAssetsRoot(root); }
    // Pixels per canvas point of the target: the smaller axis factor decides whether "@2x"
    // pictures are used, the larger one how finely text is rasterised.
    void setPixelScale(double minScale, double maxScale);
    // Decides once whether "@2x" pictures are used, whatever the scale (the browser fetches
    // the pictures of one density only); nothing hands the choice back to the scale.
    void fixHighResolution(std::optional<bool> on);
    // Lets go of every texture, after the renderer has lost them.
    void forgetTextures();

    // Pictures decoded ahead of their first frame, off this thread: one the app names, and
    // every picture of a view just built (those come first, as its fade is already running;
    // the pictures of buttons held down come after them, as nothing holds a button yet).
    void prefetch(const std::string& assetPath) {
        images_.prefetch(assetPath, ImageCache::Urgency::Later);
    }
    void prefetchPicturesOf(const GroupNode& view);
    // The decoder threads start with the first prefetch, or here.
    void startDecoder() { images_.startDecoder(); }
    void setOnPrefetched(std::function<void()> fn) { images_.setOnPrefetched(std::move(fn)); }
    // Textures of prefetched pictures, made until `budgetMs` are spent. True when more wait.
    bool uploadPrefetched(double budgetMs) { return images_.uploadPrefetched(budgetMs); }
    ImageCache& images() { return images_; }
    // The bytes held in textures of pictures and texts.
    std::size_t textureBytes() const { return images_.bytes() + texts_.bytes(); }

    // The background, the scenes (with the fade, if one runs) and the layer above all scenes.
    void drawFrame(Engine& engine);
    // Elements back to front, each with its opacity multiplied by `layerAlpha`.
    void drawList(const std::vector<Node*>& nodes, double layerAlpha);

  private:
    void drawSteps(const std::vector<DrawStep>& steps, double passAlpha, bool withLayers);
    Bounds boundsOfDrawn(const Node& node);
    // `opacity`: the element's own alpha with any fade of what holds it.
    void drawNode(const Node& node, double opacity);
    void drawImage(const std::string& image, const Node& node, double opacity);
    void drawSprite(const SpriteNode& sprite, double opacity);
    void drawText(const TextNode& text, double opacity);
    void drawLabel(const ButtonNode& button, double opacity);
    void drawLine(const std::string& text, double fontSize, bool bold, Color color, Point centre,
                  double rotation, double alpha);
    void drawPlaceholder(const Node& node, double opacity);

    SDL_Renderer* renderer_;
    FontLibrary& fonts_;
    ImageCache images_;
    TextCache texts_;
    RenderLayers layers_;
    double textScale_ = 1;
    std::optional<bool> fixedHighResolution_;
};

}  // namespace lv
