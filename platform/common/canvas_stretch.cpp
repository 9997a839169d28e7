#include "platform/common/canvas_stretch.h"

namespace lv {

CanvasStretch CanvasStretch::forWindow(double width, double height) {
    // A window that has been squeezed to nothing keeps the last usable factor of 1 rather than
    // dividing by zero when input arrives.
    if (width <= 0 || height <= 0) return {};
    return {width / kCanvasWidth, height / kCanvasHeight};
}

}  // namespace lv
