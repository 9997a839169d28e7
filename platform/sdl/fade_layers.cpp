/*
 * Turns a list of elements into draw steps, so that elements fading alike can fade as one picture
 * instead of showing through each other. planFadeLayers walks the list in order, keeping the
 * planned steps and a record of which element went into which step. An element joins an earlier
 * step only where the move leaves the visible stacking as it was. Overlap is judged by the boxes
 * the caller's boundsOf returns; nodeBounds computes such a box for a turned element.
 */
#include "platform/sdl/fade_layers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/geometry.h"

namespace lv {

void Bounds::add(const Bounds& o) {
    left = std::min(left, o.left);
    top = std::min(top, o.top);
    right = std::max(right, o.right);
    bottom = std::max(bottom, o.bottom);
}

// The upright box around the element turned about its centre: 100 by 40 turned 90 degrees gives
// half sizes 20 and 50. An element without a size counts as the whole canvas, which can only
// prevent a join, not allow a wrong one.
Bounds nodeBounds(const Node& node) {
    if (node.size.w <= 0 || node.size.h <= 0) return {0, 0, kCanvasWidth, kCanvasHeight};
    const double r = node.rotation * std::numbers::pi / 180;
    const double c = std::abs(std::cos(r));
    const double s = std::abs(std::sin(r));
    const double halfW = (node.size.w * c + node.size.h * s) / 2;
    const double halfH = (node.size.w * s + node.size.h * c) / 2;
    return {node.pos.x - halfW, node.pos.y - halfH, node.pos.x + halfW, node.pos.y + halfH};
}

namespace {

struct Planned {
    DrawStep step;
    std::optional<AlphaFade> fade;
};

struct Drawn {
    const Node* node;
    Bounds bounds;
    std::size_t step;  // index into the planned steps
};

}  // namespace

std::vector<DrawStep> planFadeLayers(const std::vector<Node*>& nodes, const FadeOf& fadeOf,
                                     const BoundsOf& boundsOf) {
    std::vector<Planned> planned;
    std::vector<Drawn> drawn;  // every element drawn so far, in list order
    for (const Node* node : nodes) {
        // Invisible elements are not recorded either, so they keep nothing from joining a layer.
        if (node->alpha <= 0) continue;
        const Bounds bounds = boundsOf(*node);
        std::optional<AlphaFade> fade;
        if (node->alpha < 1) fade = fadeOf(*node);
        std::optional<std::size_t> joined;
        if (fade) {
            // The latest open layer of the same fade, if nothing drawn since its start that
            // would end up above it overlaps this element.
            for (std::size_t i = planned.size(); i-- > 0;) {
                Planned& p = planned[i];
                // A layer is faded by one alpha, so both the fade and the current alpha must match
                // exactly.
                if (!p.fade || *p.fade != *fade || p.step.alpha != node->alpha) continue;
                const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const Drawn& d) {
                    // Steps after i are painted over layer i, so joining would slip this element
                    // beneath them. With A in step 0 and a plain B in step 1, a C that fades like
                    // A but overlaps B gets step 2.
                    return d.step > i && d.bounds.overlaps(bounds);
                });
                if (!covered) joined = i;
                // Trying older layers is pointless: whatever covers this element above layer i
                // also lies above every layer before it.
                break;
            }
        }
        if (joined) {
            planned[*joined].step.nodes.push_back(node);
            planned[*joined].step.bounds.add(bounds);
        } else {
            Planned p;
            p.step.nodes.push_back(node);
            p.step.alpha = fade ? node->alpha : 1;
            p.step.bounds = bounds;
            p.fade = fade;
            planned.push_back(std::move(p));
            joined = planned.size() - 1;
        }
        // The index stays good because steps are only appended while planning.
        drawn.push_back({node, bounds, *joined});
    }
    std::vector<DrawStep> steps;
    steps.reserve(planned.size());
    for (Planned& p : planned) {
        const bool labelled = p.step.nodes.size() == 1 &&
                              p.step.nodes.front()->kind == NodeKind::Button &&
                              !static_cast<const ButtonNode*>(p.step.nodes.front())->label.empty();
        // A lone picture fades the same either way; a button's label must hide its picture.
        p.step.layer = p.fade && (p.step.nodes.size() > 1 || labelled);
        if (!p.step.layer) p.step.alpha = 1;
        steps.push_back(std::move(p.step));
    }
    return steps;
}

}  // namespace lv
