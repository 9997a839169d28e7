// The canvas fills the window on each axis, or kept in shape fits inside it with a surround;
// input goes back through the same stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/common/canvas_stretch.h"

namespace lv {
namespace {

// Checks the arithmetic between window and canvas, and the reading of a window size from text. The
// canvas is 1024 x 768 points and has its own scale on each axis, so a window of another shape
// stretches it. Points go to the canvas and back through one stretch object, and the two
// directions must undo each other.
TEST(CanvasStretch, MapsWindowPointsToCanvasPointsPerAxis) {
    struct Case {
        double width, height;  // window
        Point window;
        Point canvas;
    };
    // In the 1000 x 500 row, x is 250 * 1024 / 1000 = 256 and y is 100 * 768 / 500 = 153.6.
    const Case cases[] = {
        {1024, 768, {512, 384}, {512, 384}},
        {1280, 720, {640, 360}, {512, 384}},    // wider than 4:3
        {1280, 720, {1280, 720}, {1024, 768}},  // corners reach the canvas corners: no bars
        {1280, 720, {0, 0}, {0, 0}},
        {1000, 500, {250, 100}, {256, 153.6}},
        {600, 900, {300, 450}, {512, 384}},  // taller than wide
        {600, 900, {150, 900}, {256, 768}},
        {2048, 1536, {100, 100}, {50, 50}},  // twice the canvas
    };
    for (const auto& c : cases) {
        const auto stretch = CanvasStretch::forWindow(c.width, c.height);
        const Point p = stretch.toCanvas(c.window);
        EXPECT_NEAR(p.x, c.canvas.x, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(p.y, c.canvas.y, 1e-9) << c.width << "x" << c.height;
        // Going back must land on the starting point, within rounding.
        const Point back = stretch.toWindow(p);
        EXPECT_NEAR(back.x, c.window.x, 1e-9);
        EXPECT_NEAR(back.y, c.window.y, 1e-9);
    }
}

TEST(CanvasStretch, ScalesAndDegenerateWindows) {
    // 2560/1024 = 2.5 and 1440/768 = 1.875; the smaller and larger scale are then the vertical and
    // the horizontal one.
    const auto wide = CanvasStretch::forWindow(2560, 1440);
    EXPECT_DOUBLE_EQ(wide.scaleX, 2.5);
    EXPECT_DOUBLE_EQ(wide.scaleY, 1.875);
    EXPECT_DOUBLE_EQ(wide.minScale(), 1.875);
    EXPECT_DOUBLE_EQ(wide.maxScale(), 2.5);
    // A window squeezed to nothing must not turn input into infinities.
    const auto none = CanvasStretch::forWindow(0, 720);
    const Point p = none.toCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// Kept in shape: one factor for both axes, the canvas centred, whole units for its corner.
TEST(CanvasStretch, KeptInShapeFitsInsideTheWindowAndMapsTapsThroughTheSameFit) {
    struct Case {
        double width, height;             // window
        double left, top, right, bottom;  // where the canvas is drawn
        Point tap;                        // a window point
        std::optional<Point> canvas;      // where it lands; none: on the surround
    };
    const Case cases[] = {
        // The canvas's own shape: no surround, the same as stretched.
        {1024, 768, 0, 0, 1024, 768, {512, 384}, Point{512, 384}},
        {2048, 1536, 0, 0, 2048, 1536, {2048, 1536}, Point{1024, 768}},
        // Wider: bars left and right.
        {1280, 720, 160, 0, 1120, 720, {640, 360}, Point{512, 384}},
        {1280, 720, 160, 0, 1120, 720, {160, 0}, Point{0, 0}},
        {1280, 720, 160, 0, 1120, 720, {1120, 720}, Point{1024, 768}},
        {1280, 720, 160, 0, 1120, 720, {100, 360}, std::nullopt},
        {1280, 720, 160, 0, 1120, 720, {1200, 10}, std::nullopt},
        {1000, 500, 166, 0, 166 + 1000.0 * 2 / 3, 500, {500, 250}, Point{513.024, 384}},
        // Taller: bars above and below.
        {600, 900, 0, 225, 600, 675, {300, 450}, Point{512, 384}},
        {600, 900, 0, 225, 600, 675, {300, 100}, std::nullopt},
        {600, 900, 0, 225, 600, 675, {300, 800}, std::nullopt},
        {512, 1000, 0, 308, 512, 692, {0, 308}, Point{0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto fit = CanvasStretch::keepingShape(c.width, c.height);
        EXPECT_DOUBLE_EQ(fit.scaleX, fit.scaleY);
        const Point topLeft = fit.toWindow({0, 0});
        const Point bottomRight = fit.toWindow({kCanvasWidth, kCanvasHeight});
        EXPECT_NEAR(topLeft.x, c.left, 1e-9);
        EXPECT_NEAR(topLeft.y, c.top, 1e-9);
        EXPECT_NEAR(bottomRight.x, c.right, 1e-9);
        EXPECT_NEAR(bottomRight.y, c.bottom, 1e-9);
        EXPECT_EQ(fit.onCanvas(c.tap), c.canvas.has_value());
        if (c.canvas) {
            const Point p = fit.toCanvas(c.tap);
            EXPECT_NEAR(p.x, c.canvas->x, 1e-9);
            EXPECT_NEAR(p.y, c.canvas->y, 1e-9);
            // A finger comes as fractions of the window and lands on the same point.
            const Point f = fit.fractionToCanvas(c.tap.x / c.width, c.tap.y / c.height);
            EXPECT_NEAR(f.x, c.canvas->x, 1e-9);
            EXPECT_NEAR(f.y, c.canvas->y, 1e-9);
        }
    }
    // Stretched, the whole window is canvas, whatever its shape.
    const auto stretched = CanvasStretch::forWindow(1280, 720);
    EXPECT_TRUE(stretched.onCanvas({0, 0}));
    EXPECT_TRUE(stretched.onCanvas({1280, 720}));
    EXPECT_EQ(CanvasStretch::forWindow(1280, 720, false).scaleX, stretched.scaleX);
    EXPECT_TRUE(CanvasStretch::forWindow(1280, 720, true).keptShape);
    // A window squeezed to nothing stays finite kept in shape too.
    const Point p = CanvasStretch::keepingShape(0, 0).toCanvas({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(WindowSizeOption, ReadsWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
    };
    // Either case of "x" separates the numbers. Both must be there, positive, free of other
    // characters and not too large, and nothing may follow the second.
    const Case cases[] = {
        {"1280x720", WindowSize{1280, 720}},
        {"800X600", WindowSize{800, 600}},
        {"1280", std::nullopt},
        {"x720", std::nullopt},
        {"1280x", std::nullopt},
        {"0x720", std::nullopt},
        {"-5x720", std::nullopt},
        {"12a0x720", std::nullopt},
        {"99999x720", std::nullopt},
        {"1280x720x3", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto size = parseWindowSize(c.text);
        // Stops at a mismatch, so that below a parsed size implies an expected one to read.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ(size->width, c.size->width) << c.text;
            EXPECT_EQ(size->height, c.size->height) << c.text;
        }
    }
}

}  // namespace
}  // namespace lv
