// The canvas fills the window on each axis; input goes back through the same stretch.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/common/canvas_stretch.h"

namespace lv {
namespace {

TEST(CanvasStretch, MapsWindowPointsToCanvasPointsPerAxis) {
    struct Case {
        double width, height;  // window
        Point window;
        Point canvas;
    };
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
        const Point back = stretch.toWindow(p);
        EXPECT_NEAR(back.x, c.window.x, 1e-9);
        EXPECT_NEAR(back.y, c.window.y, 1e-9);
    }
}

TEST(CanvasStretch, ScalesAndDegenerateWindows) {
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

TEST(WindowSizeOption, ReadsWidthByHeight) {
    struct Case {
        const char* text;
        std::optional<WindowSize> size;
    };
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
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
        if (size) {
            EXPECT_EQ(size->width, c.size->width) << c.text;
            EXPECT_EQ(size->height, c.size->height) << c.text;
        }
    }
}

}  // namespace
}  // namespace lv
