/*
 * Paints the shown alert straight over the current frame. drawAlert takes the positions from the
 * panel's layout and draws the backdrop, the panel and the buttons at once as plain geometry. The
 * lines of text are gathered as temporary text nodes and handed to the FrameRenderer at the end,
 * so that they lie above every shape. The round shapes all come from one triangle fan, drawn twice
 * where an outline is wanted.
 */
#include "platform/sdl/renderer/alert_painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/common/alert_panel.h"
#include "platform/sdl/renderer/frame_renderer.h"

namespace lv {

namespace {

constexpr Color kOutline{0x4a, 0x3b, 0x32, 255};
// The outline's colour at 115 of 255, about 45 percent, so the frame stays visible behind the
// panel.
constexpr Color kBackdrop{0x4a, 0x3b, 0x32, 115};
constexpr Color kPaper{0xfb, 0xf3, 0xe4, 255};
constexpr Color kButton{0x4f, 0xb3, 0xa9, 255};
constexpr Color kButtonPressed{0x3f, 0x96, 0x8d, 255};
constexpr double kPanelRadius = 28;
constexpr double kPanelOutline = 4;
constexpr double kButtonRadius = 18;
constexpr double kButtonOutline = 3;
constexpr double kPressedDrop = 3;
// Straight pieces per corner: 10 pieces need 11 points, so four corners put 44 points on the rim.
constexpr int kCornerSteps = 10;

SDL_Color sdl(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// A filled rectangle with round corners, as a fan of triangles about its centre.
void fillRounded(SDL_Renderer* r, Point centre, Size size, double radius, Color color) {
    // A radius over half the shorter side would push the corner centres past each other; one made
    // negative by taking off an outline becomes a square corner.
    radius = std::clamp(radius, 0.0, std::min(size.w, size.h) / 2);
    const double hw = size.w / 2 - radius;
    const double hh = size.h / 2 - radius;
    // Centres of the corner arcs, with y growing downwards. Their order must match the sweep
    // below: top right, bottom right, bottom left, top left.
    const Point corners[] = {{hw, -hh}, {hw, hh}, {-hw, hh}, {-hw, -hh}};
    std::vector<SDL_Vertex> v;
    // Vertex 0 is the hub of the fan; the rim follows from index 1. A single hub is enough because
    // the shape is convex.
    v.push_back({{float(centre.x), float(centre.y)}, sdl(color), {0, 0}});
    for (int c = 0; c < 4; ++c) {
        // Each corner sweeps a quarter turn, starting at the top right going clockwise.
        const double start = -std::numbers::pi / 2 + c * std::numbers::pi / 2;
        for (int i = 0; i <= kCornerSteps; ++i) {
            const double a = start + (std::numbers::pi / 2) * i / kCornerSteps;
            v.push_back({{float(centre.x + corners[c].x + radius * std::cos(a)),
                          float(centre.y + corners[c].y + radius * std::sin(a))},
                         sdl(color),
                         {0, 0}});
        }
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(v.size()) - 1;
    for (int i = 1; i <= rim; ++i) {
        // The remainder closes the fan: with 44 rim points, i = 1 pairs with 2, and i = 44 wraps
        // round to 1.
        indices.insert(indices.end(), {0, i, i % rim + 1});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

// The outline is the shape in the outline's colour with the fill laid inside it.
void outlinedRounded(SDL_Renderer* r, Point centre, Size size, double radius, double outline,
                     Color fill) {
    fillRounded(r, centre, size, radius, kOutline);
    // The radius shrinks with the size so the ring keeps its width round the corners: an outline
    // of 4 turns radius 28 into 24 and takes 8 off each side length.
    fillRounded(r, centre, {size.w - 2 * outline, size.h - 2 * outline}, radius - outline, fill);
}

std::shared_ptr<TextNode> line(const std::string& text, Point centre, double size, bool bold,
                               Color color) {
    auto node = std::make_shared<TextNode>();
    node->text = text;
    node->pos = centre;
    node->fontSize = size;
    node->bold = bold;
    node->color = color;
    return node;
}

}  // namespace

void drawAlert(SDL_Renderer* renderer, FrameRenderer& frame, const AlertPanel& panel) {
    if (!panel.shown()) return;
    const AlertPanel::Layout& l = panel.layout();
    // Must be set before the fill, or the backdrop's alpha could be ignored and the frame painted
    // out.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    const SDL_FRect everything{0, 0, float(kCanvasWidth), float(kCanvasHeight)};
    SDL_RenderFillRectF(renderer, &everything);
    outlinedRounded(renderer, l.centre, l.size, kPanelRadius, kPanelOutline, kPaper);

    // Owns the nodes, while the list below holds bare pointers to them, so it has to live until
    // drawList returns.
    std::vector<std::shared_ptr<TextNode>> texts;
    for (const auto& t : l.title) {
        texts.push_back(line(t.text, t.centre, AlertPanel::kTitleSize, true, kOutline));
    }
    for (const auto& m : l.message) {
        texts.push_back(line(m.text, m.centre, AlertPanel::kMessageSize, false, kOutline));
    }
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const auto& b = l.buttons[i];
        const bool pressed = panel.pressed() == i;
        // The label uses this same point, so it sinks with its button: a centre at y 100 is drawn
        // at 103 while pressed.
        const Point at{b.centre.x, b.centre.y + (pressed ? kPressedDrop : 0)};
        outlinedRounded(renderer, at, b.size, kButtonRadius, kButtonOutline,
                        pressed ? kButtonPressed : kButton);
        texts.push_back(line(b.label, at, AlertPanel::kLabelSize, true, kWhite));
    }
    std::vector<Node*> list;
    for (const auto& t : texts) list.push_back(t.get());
    // A layer alpha of 1 leaves each line at its own strength.
    frame.drawList(list, 1);
}

}  // namespace lv
