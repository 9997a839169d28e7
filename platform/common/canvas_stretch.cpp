#include "platform/common/canvas_stretch.h"

#include <algorithm>
#include <cmath>

namespace lv {

CanvasStretch CanvasStretch::forWindow(double width, double height) {
    // A window that has been squeezed to nothing keeps the last usable factor of 1 rather than
    // dividing by zero when input arrives.
    if (width <= 0 || height <= 0) return {};
    return {.scaleX = width / kCanvasWidth,
            .scaleY = height / kCanvasHeight,
            .windowWidth = width,
            .windowHeight = height};
}

CanvasStretch CanvasStretch::keepingShape(double width, double height) {
    if (width <= 0 || height <= 0) return {};
    const double scale = std::min(width / kCanvasWidth, height / kCanvasHeight);
    // Whole units for the corner, so that the surround has sharp edges and the two bars
    // differ by at most one unit.
    return {.scaleX = scale,
            .scaleY = scale,
            .left = std::floor((width - kCanvasWidth * scale) / 2),
            .top = std::floor((height - kCanvasHeight * scale) / 2),
            .windowWidth = width,
            .windowHeight = height,
            .keptShape = true};
}

bool CanvasStretch::onCanvas(Point window) const {
    // Stretched, the canvas covers the window: there is no surround.
    if (!keptShape) return true;
    const Point p = toCanvas(window);
    return p.x >= 0 && p.y >= 0 && p.x <= kCanvasWidth && p.y <= kCanvasHeight;
}

}  // namespace lv
