#include "platform/sdl/renderer/frame_renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"

namespace lv {

namespace {

// What a missing picture shows instead: light magenta, plain to spot, never mistaken for art.
constexpr Color kPlaceholder{255, 170, 255, 255};

Uint8 toByte(double opacity) {
    return static_cast<Uint8>(std::lround(std::clamp(opacity, 0.0, 1.0) * 255));
}

double channel(Uint8 c) {
    return c / 255.0;
}

SDL_FRect centredRect(Point centre, Size size) {
    return {static_cast<float>(centre.x - size.w / 2), static_cast<float>(centre.y - size.h / 2),
            static_cast<float>(size.w), static_cast<float>(size.h)};
}

// An offset from an element's centre turned with the element (degrees, clockwise on screen).
Point rotate(Point offset, double degrees) {
    const double r = degrees * std::numbers::pi / 180;
    const double c = std::cos(r);
    const double s = std::sin(r);
    return {offset.x * c - offset.y * s, offset.x * s + offset.y * c};
}

struct UvRect {
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

// A turned rectangle as two triangles; the texture coordinates may be fractional, which a
// source rectangle of whole pixels could not express.
void drawQuad(SDL_Renderer* r, SDL_Texture* texture, UvRect uv, Point centre, Size size,
              double rotation, SDL_Color color) {
    const std::array<Point, 4> corners{
        Point{-size.w / 2, -size.h / 2}, Point{size.w / 2, -size.h / 2},
        Point{size.w / 2, size.h / 2}, Point{-size.w / 2, size.h / 2}};
    const std::array<SDL_FPoint, 4> tex{
        SDL_FPoint{float(uv.u0), float(uv.v0)}, SDL_FPoint{float(uv.u1), float(uv.v0)},
        SDL_FPoint{float(uv.u1), float(uv.v1)}, SDL_FPoint{float(uv.u0), float(uv.v1)}};
    std::array<SDL_Vertex, 4> v{};
    for (std::size_t i = 0; i < 4; ++i) {
        const Point p = rotate(corners[i], rotation);
        v[i].position = {static_cast<float>(centre.x + p.x), static_cast<float>(centre.y + p.y)};
        v[i].color = color;
        v[i].tex_coord = tex[i];
    }
    static constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, texture, v.data(), 4, kIndices, 6);
}

}  // namespace

FadeAlphas fadeAlphas(double progress) {
    const double p = std::clamp(progress, 0.0, 1.0);
    if (p < 0.5) return {1 - 2 * p, 0};
    return {0, 2 * p - 1};
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, FontLibrary& fonts, Diagnostics& diagnostics,
                             DecodeFn decode)
    : renderer_(renderer),
      fonts_(fonts),
      images_(renderer, diagnostics, std::move(decode)),
      texts_(renderer, fonts),
      layers_(renderer) {}

void FrameRenderer::setTarget(SDL_Renderer* renderer) {
    renderer_ = renderer;
    images_.setRenderer(renderer);
    texts_.setRenderer(renderer);
    layers_.setRenderer(renderer);
}

void FrameRenderer::prefetchPicturesOf(const GroupNode& view) {
    std::vector<Node*> nodes;
    Engine::flatten(view, nodes);
    auto soon = [this](const std::string& path) {
        images_.prefetch(path, ImageCache::Urgency::Soon);
    };
    for (const Node* node : nodes) {
        switch (node->kind) {
            case NodeKind::Image:
                soon(static_cast<const ImageNode&>(*node).image);
                break;
            case NodeKind::Button:
                soon(static_cast<const ButtonNode&>(*node).normalImage);
                images_.prefetch(static_cast<const ButtonNode&>(*node).pressedImage,
                                 ImageCache::Urgency::Later);
                break;
            case NodeKind::Sprite:
                soon(static_cast<const SpriteNode&>(*node).sheet.file);
                break;
            default:
                break;
        }
    }
}

void FrameRenderer::setPixelScale(double minScale, double maxScale) {
    images_.setHighResolution(fixedHighResolution_.value_or(minScale >= 2));
    // Text is rasterised for the finer axis and drawn into its canvas box, so it stays sharp
    // when the window is stretched.
    textScale_ = std::clamp(maxScale, 0.25, 4.0);
}

void FrameRenderer::fixHighResolution(std::optional<bool> on) {
    fixedHighResolution_ = on;
    if (on) images_.setHighResolution(*on);
}

void FrameRenderer::forgetTextures() {
    images_.clear();
    texts_.clear();
    layers_.clear();
}

void FrameRenderer::drawFrame(Engine& engine) {
    const auto fades = engine.timeline().alphaFades();
    const FadeOf fadeOf = [&fades](const Node& node) -> std::optional<AlphaFade> {
        for (const auto& [faded, fade] : fades) {
            if (faded == &node) return fade;
        }
        return std::nullopt;
    };
    const BoundsOf boundsOf = [this](const Node& node) { return boundsOfDrawn(node); };

    SceneManager& scenes = engine.scenes();
    const auto fade = scenes.fade();
    const FadeAlphas alphas = scenes.fading() ? fadeAlphas(fade.progress) : FadeAlphas{};
    struct Pass {
        std::vector<DrawStep> steps;
        double alpha;
    };
    std::vector<Pass> passes;
    std::vector<Node*> list;
    if (fade.from && alphas.from > 0) {
        Engine::flatten(fade.from->view(), list);
        passes.push_back({planFadeLayers(list, fadeOf, boundsOf), alphas.from});
    }
    if (Scene* current = scenes.current(); current && alphas.to > 0) {
        list.clear();
        Engine::flatten(current->view(), list);
        passes.push_back({planFadeLayers(list, fadeOf, boundsOf), alphas.to});
    }
    list.clear();
    Engine::flatten(engine.overlay(), list);
    passes.push_back({planFadeLayers(list, fadeOf, boundsOf), 1});

    // Layers need a frame that can be read back: the frame is then drawn offscreen and copied
    // out at the end. Where the renderer cannot, everything fades element by element.
    const bool layered = std::any_of(passes.begin(), passes.end(), [](const Pass& p) {
        return p.alpha < 1 || std::any_of(p.steps.begin(), p.steps.end(),
                                          [](const DrawStep& s) { return s.layer; });
    });
    // The whole target takes the colour behind the scenes, also around a canvas kept in
    // shape; drawn offscreen, the window's own surround is cleared first.
    const Color bg = engine.background();
    auto clear = [this, bg] {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(renderer_);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    };
    if (layered) clear();
    const bool offscreen = layered && layers_.beginFrame();
    clear();
    for (const Pass& pass : passes) {
        // A scene fading in or out of the background fades as one picture too.
        const bool whole =
            offscreen && pass.alpha < 1 && layers_.push({0, 0, kCanvasWidth, kCanvasHeight});
        drawSteps(pass.steps, whole ? 1 : pass.alpha, offscreen);
        if (whole) layers_.pop(pass.alpha);
    }
    if (offscreen) layers_.endFrame();
    texts_.endFrame();
    images_.endFrame();
}

void FrameRenderer::drawSteps(const std::vector<DrawStep>& steps, double passAlpha,
                              bool withLayers) {
    for (const DrawStep& step : steps) {
        if (!step.layer || !withLayers || !layers_.push(step.bounds)) {
            for (const Node* node : step.nodes) drawNode(*node, node->alpha * passAlpha);
            continue;
        }
        for (std::size_t i = 0; i < step.nodes.size(); ++i)
            drawNode(*step.nodes[i], step.opacities[i]);
        layers_.pop(step.alpha * passAlpha);
    }
}

Bounds FrameRenderer::boundsOfDrawn(const Node& node) {
    Bounds bounds = nodeBounds(node);
    auto textBox = [this](const std::string& text, double fontSize, bool bold, Point centre) {
        const auto measured = fonts_.measure(text, fontSize, bold);
        // Unmeasured text may lie anywhere; room to turn with its element besides.
        if (!measured) return Bounds{0, 0, kCanvasWidth, kCanvasHeight};
        const double half = std::max(measured->w, measured->h) / 2 + 2;
        return Bounds{centre.x - half, centre.y - half, centre.x + half, centre.y + half};
    };
    if (node.kind == NodeKind::Text) {
        const auto& text = static_cast<const TextNode&>(node);
        if (!text.box) bounds = textBox(text.text, text.fontSize, text.bold, text.pos);
    } else if (node.kind == NodeKind::Button) {
        const auto& button = static_cast<const ButtonNode&>(node);
        if (!button.label.empty()) {
            const Point offset = rotate(button.labelOffset, button.rotation);
            bounds.add(textBox(button.label, button.labelSize, button.labelBold,
                               {button.pos.x + offset.x, button.pos.y + offset.y}));
        }
    }
    return bounds;
}

void FrameRenderer::drawList(const std::vector<Node*>& nodes, double layerAlpha) {
    for (const Node* node : nodes) drawNode(*node, node->alpha * layerAlpha);
}

void FrameRenderer::drawNode(const Node& node, double opacity) {
    if (opacity <= 0) return;
    switch (node.kind) {
        case NodeKind::Image:
            drawImage(static_cast<const ImageNode&>(node).image, node, opacity);
            break;
        case NodeKind::Button: {
            const auto& button = static_cast<const ButtonNode&>(node);
            drawImage(button.currentImage(), node, opacity);
            drawLabel(button, opacity);
            break;
        }
        case NodeKind::Sprite:
            drawSprite(static_cast<const SpriteNode&>(node), opacity);
            break;
        case NodeKind::Text:
            drawText(static_cast<const TextNode&>(node), opacity);
            break;
        case NodeKind::Rect: {
            const Color c = static_cast<const RectNode&>(node).color;
            const SDL_Color color{c.r, c.g, c.b, toByte(channel(c.a) * opacity)};
            if (color.a > 0)
                drawQuad(renderer_, nullptr, {}, node.pos, node.size, node.rotation, color);
            break;
        }
        case NodeKind::Group:
            break;
    }
}

void FrameRenderer::drawImage(const std::string& image, const Node& node, double opacity) {
    if (image.empty()) return;  // a button without a pressed picture, say: nothing to show
    const ImageCache::Picture* picture = images_.get(image);
    if (!picture) return drawPlaceholder(node, opacity);
    const Uint8 alpha = toByte(opacity * channel(node.tint.a));
    if (alpha == 0) return;
    Size size = node.size;
    if (size.w <= 0 || size.h <= 0) {
        size = {picture->pixelWidth / picture->density, picture->pixelHeight / picture->density};
    }
    const SDL_FRect dst = centredRect(node.pos, size);
    SDL_Texture* texture = picture->texture.get();
    SDL_SetTextureColorMod(texture, node.tint.r, node.tint.g, node.tint.b);
    SDL_SetTextureAlphaMod(texture, alpha);
    // An opaque picture at full strength covers what is below it: copied rather than blended,
    // which a software renderer does in a fraction of the time (the pages are full-screen).
    // For this copy only: every other draw of the texture blends, as it was made to.
    const bool covers = picture->opaque && alpha == 255;
    if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, node.rotation, nullptr, SDL_FLIP_NONE);
    if (covers) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void FrameRenderer::drawSprite(const SpriteNode& sprite, double opacity) {
    const SpriteSheetSpec& sheet = sprite.sheet;
    const ImageCache::Picture* picture = images_.get(sheet.file);
    if (!picture || sheet.sheetWidth <= 0 || sheet.sheetHeight <= 0) {
        return drawPlaceholder(sprite, opacity);
    }
    // The sheet's pixels are spread over its size in points, whatever its resolution, so the
    // cell is cut in points and handed to the texture as a fraction of the sheet.
    const double left = sheet.frameLeft(sprite.frame);
    const double top = sheet.frameTop(sprite.frame);
    // The cell exactly: frames keep a clear rim, so smoothing across the cell's edge pulls in
    // nothing of the neighbour, and the frame lines up with the still it replaces.
    const double insetU = 0;
    const double insetV = 0;
    const UvRect uv{left / sheet.sheetWidth + insetU, top / sheet.sheetHeight + insetV,
                    (left + sheet.frameWidth) / sheet.sheetWidth - insetU,
                    (top + sheet.frameHeight) / sheet.sheetHeight - insetV};
    const SDL_Color color{sprite.tint.r, sprite.tint.g, sprite.tint.b,
                          toByte(opacity * channel(sprite.tint.a))};
    if (color.a == 0) return;
    drawQuad(renderer_, picture->texture.get(), uv, sprite.pos, sprite.size, sprite.rotation,
             color);
}

void FrameRenderer::drawText(const TextNode& text, double opacity) {
    if (!text.box) {
        drawLine(text.text, text.fontSize, text.bold, text.color, text.pos, text.rotation, opacity);
        return;
    }
    const int wrap = std::max(1, static_cast<int>(std::floor(text.box->w * textScale_)));
    const TextCache::Key key{text.text,
                             FontLibrary::pixelSize(text.fontSize, textScale_),
                             text.bold,
                             {text.color.r, text.color.g, text.color.b, 255},
                             wrap};
    const TextCache::Rendered& rendered = texts_.get(key);
    const Uint8 alpha = toByte(channel(text.color.a) * opacity);
    if (!rendered.texture || alpha == 0) return;
    // Wrapped text starts at the box's top-left corner.
    const Point topLeft{text.pos.x - text.box->w / 2, text.pos.y - text.box->h / 2};
    const Size drawn{rendered.pixelWidth / textScale_, rendered.pixelHeight / textScale_};
    const SDL_FRect dst{static_cast<float>(topLeft.x), static_cast<float>(topLeft.y),
                        static_cast<float>(drawn.w), static_cast<float>(drawn.h)};
    // Turned about the box's centre, as every element turns about its own.
    const SDL_FPoint pivot{static_cast<float>(text.box->w / 2),
                           static_cast<float>(text.box->h / 2)};
    SDL_SetTextureAlphaMod(rendered.texture.get(), alpha);
    SDL_RenderCopyExF(renderer_, rendered.texture.get(), nullptr, &dst, text.rotation, &pivot,
                      SDL_FLIP_NONE);
}

void FrameRenderer::drawLabel(const ButtonNode& button, double opacity) {
    if (button.label.empty()) return;
    const Point offset = rotate(button.labelOffset, button.rotation);
    drawLine(button.label, button.labelSize, button.labelBold, button.currentLabelColor(),
             {button.pos.x + offset.x, button.pos.y + offset.y}, button.rotation, opacity);
}

void FrameRenderer::drawLine(const std::string& text, double fontSize, bool bold, Color color,
                             Point centre, double rotation, double alpha) {
    const Uint8 a = toByte(channel(color.a) * alpha);
    if (text.empty() || a == 0) return;
    // Drawn into the box that the text measures at canvas size, the size the dump reports.
    const auto measured = fonts_.measure(text, fontSize, bold);
    if (!measured) return;
    const TextCache::Key key{text,
                             FontLibrary::pixelSize(fontSize, textScale_),
                             bold,
                             {color.r, color.g, color.b, 255},
                             0};
    const TextCache::Rendered& rendered = texts_.get(key);
    if (!rendered.texture) return;
    const SDL_FRect dst = centredRect(centre, *measured);
    SDL_SetTextureAlphaMod(rendered.texture.get(), a);
    SDL_RenderCopyExF(renderer_, rendered.texture.get(), nullptr, &dst, rotation, nullptr,
                      SDL_FLIP_NONE);
}

void FrameRenderer::drawPlaceholder(const Node& node, double opacity) {
    const SDL_Color color{kPlaceholder.r, kPlaceholder.g, kPlaceholder.b, toByte(opacity)};
    if (color.a > 0) drawQuad(renderer_, nullptr, {}, node.pos, node.size, node.rotation, color);
}

}  // namespace lv
