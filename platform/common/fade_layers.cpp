#include "platform/common/fade_layers.h"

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

struct Drawn {
    const Node* node;
    Bounds bounds;
    std::size_t step;  // index into the planned steps
};

struct Planned {
    std::vector<std::size_t> members;  // indices into the drawn elements
    std::optional<AlphaFade> fade;
    double alpha = 1;
};

class Planner {
  public:
    Planner(const FadeOf& fadeOf, const BoundsOf& boundsOf)
        : fadeOf_(fadeOf), boundsOf_(boundsOf) {}

    void add(const Node* node) {
        if (node->alpha <= 0) return;
        const std::size_t index = drawn_.size();
        drawn_.push_back({node, boundsOf_(*node), 0});
        std::optional<AlphaFade> fade;
        if (node->alpha < 1) fade = fadeOf_(*node);
        if (fade) {
            if (auto layer = openLayer(*fade, node->alpha); layer && join(*layer, index)) return;
        }
        planned_.push_back({{index}, fade, fade ? node->alpha : 1});
        drawn_[index].step = planned_.size() - 1;
    }

    std::vector<DrawStep> steps() const {
        std::vector<DrawStep> out;
        for (const Planned& p : planned_) {
            if (p.members.empty()) continue;  // taken into a layer
            std::vector<std::size_t> members = p.members;
            std::sort(members.begin(), members.end());
            DrawStep step;
            const Node* first = drawn_[members.front()].node;
            const bool labelled = members.size() == 1 && first->kind == NodeKind::Button &&
                                  !static_cast<const ButtonNode*>(first)->label.empty();
            // A lone picture fades the same either way; a button's label must hide its picture.
            step.layer = p.fade && (members.size() > 1 || labelled);
            step.alpha = step.layer ? p.alpha : 1;
            step.bounds = drawn_[members.front()].bounds;
            for (std::size_t m : members) {
                step.nodes.push_back(drawn_[m].node);
                step.opacities.push_back(drawn_[m].node->alpha / step.alpha);
                step.bounds.add(drawn_[m].bounds);
            }
            out.push_back(std::move(step));
        }
        return out;
    }

  private:
    // The latest layer of this fade at this opacity, if any.
    std::optional<std::size_t> openLayer(const AlphaFade& fade, double alpha) const {
        for (std::size_t i = planned_.size(); i-- > 0;) {
            const Planned& p = planned_[i];
            if (!p.members.empty() && p.fade && *p.fade == fade && p.alpha == alpha) return i;
        }
        return std::nullopt;
    }

    // Elements drawn since the layer began (in later steps) that overlap `bounds`.
    std::vector<std::size_t> covering(std::size_t layer, const Bounds& bounds,
                                      std::size_t before) const {
        std::vector<std::size_t> out;
        for (std::size_t d = 0; d < before; ++d) {
            if (drawn_[d].step > layer && drawn_[d].bounds.overlaps(bounds)) out.push_back(d);
        }
        return out;
    }

    // Puts element `index` into the layer when that keeps what is drawn over what. Elements in
    // between that overlap it are fainter pictures on fades of their own (the Kitchen's stove,
    // starting later): they go into the layer too, at their opacity relative to the layer's,
    // unless something else lies between them and the layer.
    bool join(std::size_t layer, std::size_t index) {
        const double alpha = planned_[layer].alpha;
        const auto between = covering(layer, drawn_[index].bounds, index);
        for (std::size_t d : between) {
            const Planned& own = planned_[drawn_[d].step];
            if (own.members.size() != 1 || drawn_[d].node->alpha > alpha) return false;
            for (std::size_t e : covering(layer, drawn_[d].bounds, d)) {
                if (std::find(between.begin(), between.end(), e) == between.end()) return false;
            }
        }
        for (std::size_t d : between) {
            planned_[drawn_[d].step].members.clear();
            planned_[layer].members.push_back(d);
            drawn_[d].step = layer;
        }
        planned_[layer].members.push_back(index);
        drawn_[index].step = layer;
        return true;
    }

    const FadeOf& fadeOf_;
    const BoundsOf& boundsOf_;
    std::vector<Drawn> drawn_;  // every element drawn so far, in list order
    std::vector<Planned> planned_;
};

}  // namespace

std::vector<DrawStep> planFadeLayers(const std::vector<Node*>& nodes, const FadeOf& fadeOf,
                                     const BoundsOf& boundsOf) {
    Planner planner(fadeOf, boundsOf);
    for (const Node* node : nodes) planner.add(node);
    return planner.steps();
}

}  // namespace lv
