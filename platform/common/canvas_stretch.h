#pragma once

#include <optional>
#include <string>

#include "platform/engine/geometry.h"
#include "platform/services/window_size.h"

namespace lv {

// How the canvas lies on a window, and the way back for input. By default it is stretched over
// the whole window, each axis by its own factor: no bars, nothing cut off, the aspect ratio
// given up. Kept in shape, it is fitted inside the window by one factor for both axes and
// centred, with a surround on two sides; a point on the surround is on no canvas point.
struct CanvasStretch {
    double scaleX = 1;  // window units per canvas point, across
    double scaleY = 1;  // window units per canvas point, down
    // Where the canvas's top-left corner lies in the window, in window units.
    double left = 0;
    double top = 0;
    // The window itself, in its own units.
    double windowWidth = kCanvasWidth;
    double windowHeight = kCanvasHeight;
    bool keptShape = false;

    static CanvasStretch forWindow(double width, double height);
    static CanvasStretch keepingShape(double width, double height);
    static CanvasStretch forWindow(double width, double height, bool keepShape) {
        return keepShape ? keepingShape(width, height) : forWindow(width, height);
    }

    Point toCanvas(Point window) const {
        return {(window.x - left) / scaleX, (window.y - top) / scaleY};
    }
    Point toWindow(Point canvas) const {
        return {canvas.x * scaleX + left, canvas.y * scaleY + top};
    }
    // A point given as fractions of the window across and down (as fingers come).
    Point fractionToCanvas(double x, double y) const {
        // Stretched, a fraction of the window is the same fraction of the canvas.
        if (!keptShape) return {x * kCanvasWidth, y * kCanvasHeight};
        return toCanvas({x * windowWidth, y * windowHeight});
    }
    // Whether a window point lies on the canvas rather than on the surround around it.
    bool onCanvas(Point window) const;
    // The smaller factor: how many window pixels every canvas point gets at least.
    double minScale() const { return scaleX < scaleY ? scaleX : scaleY; }
    double maxScale() const { return scaleX > scaleY ? scaleX : scaleY; }
};

}  // namespace lv
