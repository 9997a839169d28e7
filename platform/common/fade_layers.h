#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/node.h"
#include "platform/engine/timeline.h"

namespace lv {

// A rectangle on the canvas: left, top, right, bottom.
struct Bounds {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool overlaps(const Bounds& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    void add(const Bounds& o);
};

// One step of drawing a list of elements. A layer is drawn apart at full opacity and laid over
// what lies below at `alpha`, so that its elements fade as one picture: mid-fade, the curtain
// hides the window behind it as it does at rest. Any other step draws its one element as it is.
struct DrawStep {
    std::vector<const Node*> nodes;  // back to front
    std::vector<double> opacities;   // each element's, inside the layer if it is one
    bool layer = false;
    double alpha = 1;  // the layer's opacity
    Bounds bounds;     // what the layer covers
};

using FadeOf = std::function<std::optional<AlphaFade>(const Node&)>;
using BoundsOf = std::function<Bounds(const Node&)>;

// Groups the elements that fade together (the same opacity tween under way, at the same
// opacity) into layers, keeping what is drawn over what wherever elements overlap: an element
// joins a layer begun further back only when what is drawn between them and covers it can go
// into the layer as well. Elements that are not drawn (alpha 0) take no step.
std::vector<DrawStep> planFadeLayers(const std::vector<Node*>& nodes, const FadeOf& fadeOf,
                                     const BoundsOf& boundsOf);

// The rectangle an element covers, turned with it, from its size (a text without a measured
// size counts as covering the whole canvas).
Bounds nodeBounds(const Node& node);

}  // namespace lv
