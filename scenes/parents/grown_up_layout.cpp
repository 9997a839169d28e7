#include "scenes/parents/grown_up_layout.h"

#include "platform/engine/display.h"

namespace lv {

std::shared_ptr<RectNode> addShield(GroupNode& view) {
    auto shield = addRect(view, {kCanvasWidth, kCanvasHeight}, {0, 0}, grown_up_layout::kShade,
                          Placement::TopLeft);
    shield->onTouch = [](const TouchEvent&) { return TouchResult::Claim; };
    return shield;
}

}  // namespace lv
