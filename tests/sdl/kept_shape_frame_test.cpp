// The frame kept in shape on a wide window: the canvas drawn whole inside it, and the surround
// in the colour behind the scenes, also in frames drawn offscreen for their fades, and nothing
// of an element that reaches past the canvas's edge on the surround.
#include <gtest/gtest.h>

#include "platform/common/canvas_stretch.h"
#include "platform/common/diagnostics.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/window/app_window.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

using test::describe;
using test::near;
using test::pixelAt;

constexpr Color kBackground{165, 191, 126, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};

class KeptShapeFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::writeSolidPng(dir.file("red.png"), kRed, 8, 8));
        renderer.setAssetsRoot(dir.path());
        layCanvas(target.renderer, fit);
        renderer.setPixelScale(fit.minScale(), fit.maxScale());
        engine.setBackground(kBackground);
        // The whole canvas red, and a blue bar that reaches out past its left edge.
        addImage(engine.overlay(), "red.png", kCanvasSize, kCanvasCentre);
        addRect(engine.overlay(), {300, 100}, {-50, 350}, kBlue);
    }
    void draw() {
        renderer.drawFrame(engine);
        SDL_RenderPresent(target.renderer);
    }
    Color at(int x, int y) { return pixelAt(target.surface, x, y); }

    // Checks the frame drawn last, in window pixels: the canvas from x 160 to 1120.
    void expectFittedFrame(const char* how) {
        SCOPED_TRACE(how);
        for (const int y : {0, 340, 719}) {
            EXPECT_TRUE(near(at(0, y), kBackground)) << describe(at(0, y));
            EXPECT_TRUE(near(at(158, y), kBackground)) << describe(at(158, y));
            EXPECT_TRUE(near(at(1122, y), kBackground)) << describe(at(1122, y));
            EXPECT_TRUE(near(at(1279, y), kBackground)) << describe(at(1279, y));
        }
        EXPECT_TRUE(near(at(162, 10), kRed)) << describe(at(162, 10));
        EXPECT_TRUE(near(at(1118, 710), kRed)) << describe(at(1118, 710));
        EXPECT_TRUE(near(at(640, 360), kRed)) << describe(at(640, 360));
        // The bar, canvas points -200 to 100 across and 300 to 400 down, shows only on the canvas.
        const Point bar = fit.toWindow({50, 350});
        EXPECT_TRUE(near(at(int(bar.x), int(bar.y)), kBlue))
            << describe(at(int(bar.x), int(bar.y)));
        EXPECT_TRUE(near(at(100, int(bar.y)), kBackground)) << describe(at(100, int(bar.y)));
    }

    const CanvasStretch fit = CanvasStretch::keepingShape(1280, 720);
    test::ScratchDir dir{"kept-shape"};
    test::SoftwareTarget target{1280, 720};
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    FrameRenderer renderer{target.renderer, fonts, diagnostics};
    Engine engine;
};

TEST_F(KeptShapeFrame, TheCanvasLiesWholeInsideAndTheSurroundIsTheBackground) {
    draw();
    expectFittedFrame("drawn straight into the window");
}

TEST_F(KeptShapeFrame, AFrameDrawnOffscreenLandsInTheSamePlace) {
    // Two pictures fading in together, one over the other, are drawn as one picture: the
    // frame is drawn offscreen first.
    for (int i = 0; i < 2; ++i) {
        auto fading = addImage(engine.overlay(), "red.png", {100, 100}, {700, 300});
        fading->alpha = 0;
        engine.timeline().tween(fading, {.alpha = 1}, 0, 1000);
    }
    // The surround is cleared in every frame, not left from one before.
    SDL_SetRenderDrawColor(target.renderer, 0, 0, 0, 255);
    SDL_RenderClear(target.renderer);
    engine.advanceTo(500);
    draw();
    expectFittedFrame("drawn offscreen");
}

}  // namespace
}  // namespace lv
