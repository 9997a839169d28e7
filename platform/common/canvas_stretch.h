#pragma once

#include <optional>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/services/window_size.h"

namespace lv {

// The canvas stretched over a window, each axis by its own factor: no bars, nothing cut off,
// the aspect ratio given up. Input goes back through the inverse of the same stretch.
struct CanvasStretch {
    double scaleX = 1;  // window units per canvas point, across
    double scaleY = 1;  // window units per canvas point, down

    static CanvasStretch forWindow(double width, double height);

    Point toCanvas(Point window) const { return {window.x / scaleX, window.y / scaleY}; }
    Point toWindow(Point canvas) const { return {canvas.x * scaleX, canvas.y * scaleY}; }
    // The smaller factor: how many window pixels every canvas point gets at least.
    double minScale() const { return scaleX < scaleY ? scaleX : scaleY; }
    double maxScale() const { return scaleX > scaleY ? scaleX : scaleY; }
};

}  // namespace lv
