// Smaller pieces of the desktop backend: names, paths, input, pictures and the font.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/common/asset_paths.h"
#include "platform/common/diagnostics.h"
#include "platform/common/font_locator.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/renderer/image_cache.h"
#include "platform/sdl/window/input_mapper.h"
#include "platform/sdl/window/sdl_system.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

using test::near;
using test::pixelAt;

// Checks small parts of the desktop backend one by one, without opening a window. Input events are
// filled in by hand and passed to the mapper together with a window fit. Pictures are written to a
// scratch folder, drawn by a software renderer and read back as pixels or as cache entries. The
// input tests send several events through one mapper, which remembers the touch in progress, so
// the order of their steps matters.
TEST(PlatformName, SdlNamesBecomeTheAppsNames) {
    const std::pair<const char*, const char*> cases[] = {
        {"iOS", "iPhone OS"},   {"Windows", "Win"}, {"Mac OS X", "Mac OS X"},
        {"Android", "Android"}, {"Linux", "Linux"}, {"FreeBSD", "FreeBSD"},
    };
    for (const auto& [sdl, app] : cases) EXPECT_EQ(appPlatformName(sdl), app) << sdl;
}

TEST(AssetPaths, HighResolutionVariant) {
    // The mark goes before the last dot of the file name. A dot in a folder name does not count
    // ("dir.v2/pic" gets it at the end), nor does a leading dot, so ".png" is a name without an
    // extension.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b.png", "a/b@2x.png"},
        {"binder.png", "binder@2x.png"},
        {"Living Hall/sofa.anim.png", "Living Hall/sofa.anim@2x.png"},
        {"dir.v2/pic", "dir.v2/pic@2x"},
        {".png", ".png@2x"},
    };
    for (const auto& [file, variant] : cases) EXPECT_EQ(highResolutionVariant(file), variant);
}

// Positions are whole window units. `which` names the device: SDL_TOUCH_MOUSEID marks an event SDL
// derived from a finger.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// Unlike the mouse, a finger comes as fractions of the window from 0 to 1, so (0.5, 0.5) is the
// middle at whatever size.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST(InputMapper, EachTouchIsTakenOnceInCanvasPoints) {
    InputMapper input;
    // The stretch is 1280/1024 = 1.25 across and 720/768 = 0.9375 down, so the click at (640, 180)
    // lands on (512, 192).
    const auto window = CanvasStretch::forWindow(1280, 720);

    // A mouse click through the stretch.
    auto began = input.map(mouseButton(SDL_MOUSEBUTTONDOWN, 640, 180), window);
    ASSERT_TRUE(began);
    EXPECT_EQ(began->phase, TouchPhase::Began);
    EXPECT_DOUBLE_EQ(began->at.x, 512);
    EXPECT_DOUBLE_EQ(began->at.y, 192);
    auto ended = input.map(mouseButton(SDL_MOUSEBUTTONUP, 1280, 720), window);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->phase, TouchPhase::Ended);
    EXPECT_DOUBLE_EQ(ended->at.x, 1024);

    // A finger, and the mouse events SDL makes up for it, which are not taken again.
    auto down = input.map(finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f), window);
    ASSERT_TRUE(down);
    EXPECT_DOUBLE_EQ(down->at.x, 256);
    EXPECT_DOUBLE_EQ(down->at.y, 384);
    EXPECT_FALSE(input.map(mouseButton(SDL_MOUSEBUTTONDOWN, 320, 360, SDL_TOUCH_MOUSEID), window));
    // A second finger while the first is down is not a second touch.
    EXPECT_FALSE(input.map(finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f), window));
    // Lifting the second finger must not end the touch of the first; the motion of finger 7 below
    // shows it is still held.
    EXPECT_FALSE(input.map(finger(SDL_FINGERUP, 8, 0.9f, 0.9f), window));
    auto moved = input.map(finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f), window);
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->phase, TouchPhase::Moved);
    auto up = input.map(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), window);
    ASSERT_TRUE(up);
    EXPECT_EQ(up->phase, TouchPhase::Ended);
    // This one comes after the finger has lifted, so it must be dropped for its device id and not
    // merely because a finger is down.
    EXPECT_FALSE(input.map(mouseButton(SDL_MOUSEBUTTONUP, 640, 360, SDL_TOUCH_MOUSEID), window));

    // Motion without a press is no touch; a press cut off by losing focus is cancelled.
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    EXPECT_FALSE(input.map(motion, window));
    // With nothing pressed there is nothing to cancel, so losing focus then reports no touch.
    EXPECT_FALSE(input.cancel({1, 1}));
    ASSERT_TRUE(input.map(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), window));
    auto cancelled = input.cancel({1, 1});
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled->phase, TouchPhase::Cancelled);
    // The cancellation already ended this touch; the late release must not end it a second time.
    EXPECT_FALSE(input.map(mouseButton(SDL_MOUSEBUTTONUP, 10, 10), window));
}

// Kept in shape on a wide window, a touch that begins on the surround touches nothing, and one
// on the canvas lands where the fit puts it, from the mouse and from a finger alike.
TEST(InputMapper, KeptInShapeTheSurroundTakesNoTouch) {
    // One mapper serves all the cases, so each press is followed by its release before the next
    // begins.
    InputMapper input;
    // The smaller factor, 720/768 = 0.9375, holds for both axes. The canvas is then 960 wide,
    // which leaves (1280 - 960) / 2 = 160 on each side.
    const auto window = CanvasStretch::keepingShape(1280, 720);  // the canvas from x 160 to 1120
    struct Case {
        int x, y;
        std::optional<Point> canvas;
    };
    // 159 and 160 are the last unit of the surround and the first of the canvas. The far corner
    // (1120, 720) still counts as canvas.
    const Case cases[] = {
        {100, 360, std::nullopt}, {1200, 700, std::nullopt},   {159, 0, std::nullopt},
        {160, 0, Point{0, 0}},    {640, 360, Point{512, 384}}, {1120, 720, Point{1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        auto down = input.map(mouseButton(SDL_MOUSEBUTTONDOWN, c.x, c.y), window);
        auto up = input.map(mouseButton(SDL_MOUSEBUTTONUP, c.x, c.y), window);
        ASSERT_EQ(down.has_value(), c.canvas.has_value());
        // The release gives nothing either when its press was refused, since no touch ever began.
        ASSERT_EQ(up.has_value(), c.canvas.has_value());
        const float fx = static_cast<float>(c.x / 1280.0);
        const float fy = static_cast<float>(c.y / 720.0);
        auto touched = input.map(finger(SDL_FINGERDOWN, 3, fx, fy), window);
        auto lifted = input.map(finger(SDL_FINGERUP, 3, fx, fy), window);
        ASSERT_EQ(touched.has_value(), c.canvas.has_value());
        ASSERT_EQ(lifted.has_value(), c.canvas.has_value());
        // On the surround the results are empty and must not be dereferenced.
        if (!c.canvas) continue;
        EXPECT_NEAR(down->at.x, c.canvas->x, 1e-9);
        EXPECT_NEAR(down->at.y, c.canvas->y, 1e-9);
        // Looser than for the mouse: a float fraction holds about seven digits, which over a
        // canvas of 1024 can amount to nearly 1e-4.
        EXPECT_NEAR(touched->at.x, c.canvas->x, 1e-3);
        EXPECT_NEAR(touched->at.y, c.canvas->y, 1e-3);
    }
    // Begun on the canvas, a touch follows the mouse out onto the surround until it ends.
    ASSERT_TRUE(input.map(mouseButton(SDL_MOUSEBUTTONDOWN, 200, 100), window));
    auto ended = input.map(mouseButton(SDL_MOUSEBUTTONUP, 10, 100), window);
    ASSERT_TRUE(ended);
    // x 10 maps to (10 - 160) / 0.9375 = -160, so a touch in progress is not clamped to the canvas
    // edge.
    EXPECT_LT(ended->at.x, 0);
}

TEST(ImageCache, UsesTheDoubleSizeVariantOnlyWhereAsked) {
    test::ScratchDir dir("images");
    ASSERT_TRUE(test::writeSolidPng(dir.file("a.png"), {0, 0, 255, 255}, 4, 4));
    ASSERT_TRUE(test::writeSolidPng(dir.file("a@2x.png"), {0, 255, 0, 255}, 8, 8));
    ASSERT_TRUE(test::writeSolidPng(dir.file("plain.png"), {9, 9, 9, 255}, 4, 4));
    // Locals are destroyed in reverse order, so the renderer outlives the cache that was given it.
    test::SoftwareTarget target(16, 16);
    Diagnostics diagnostics;
    ImageCache images(target.renderer, diagnostics);
    images.setAssetsRoot(dir.path());

    ASSERT_NE(images.get("a.png"), nullptr);
    EXPECT_EQ(images.get("a.png")->density, 1);
    EXPECT_EQ(images.get("a.png")->pixelWidth, 4);
    // "a.png" has already been loaded at single density. The same name must now give the other
    // picture, not the one kept from before.
    images.setHighResolution(true);
    ASSERT_NE(images.get("a.png"), nullptr);
    EXPECT_EQ(images.get("a.png")->density, 2);
    // 8 pixels at density 2 cover the same 4 points as the plain picture, so the drawn size does
    // not change.
    EXPECT_EQ(images.get("a.png")->pixelWidth, 8);
    // Without a variant the picture itself serves.
    ASSERT_NE(images.get("plain.png"), nullptr);
    EXPECT_EQ(images.get("plain.png")->density, 1);
    EXPECT_EQ(images.get("missing.png"), nullptr);
}

TEST(FrameRenderer, DrawsTheCanvasStretchedOverTheTarget) {
    // A 1280 x 576 target: 1.25 across, 0.75 down.
    test::ScratchDir dir("stretch");
    ASSERT_TRUE(test::writeSolidPng(dir.file("a.png"), {0, 0, 255, 255}, 4, 4));
    ASSERT_TRUE(test::writeSolidPng(dir.file("a@2x.png"), {0, 255, 0, 255}, 8, 8));
    test::SoftwareTarget target(1280, 576);
    Diagnostics diagnostics;
    FontLibrary fonts(diagnostics);
    FrameRenderer renderer(target.renderer, fonts, diagnostics);
    renderer.setAssetsRoot(dir.path());
    const auto stretch = CanvasStretch::forWindow(1280, 576);
    // SDL's scale does the stretching, while setPixelScale only tells the frame renderer how dense
    // the target is. With 0.75 and 1.25 the plain blue picture is still expected, though one axis
    // is enlarged.
    SDL_RenderSetScale(target.renderer, float(stretch.scaleX), float(stretch.scaleY));
    renderer.setPixelScale(stretch.minScale(), stretch.maxScale());

    Engine engine;
    engine.setBackground({10, 20, 30, 255});
    addImage(engine.overlay(), "a.png", {100, 100}, {400, 400});
    renderer.drawFrame(engine);
    // SDL may queue drawing; presenting carries it out, so it has to come before the pixels are
    // read.
    SDL_RenderPresent(target.renderer);
    // The picture's box 350..450 lands on 437.5..562.5 across and 262.5..337.5 down.
    EXPECT_TRUE(near(pixelAt(target.surface, 500, 300), {0, 0, 255, 255}));
    // The probes lie about three pixels inside and outside the computed edges, clear of any
    // blending there: 440 against 437.5, 434 likewise, 341 against 337.5.
    EXPECT_TRUE(near(pixelAt(target.surface, 440, 265), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(target.surface, 434, 300), {10, 20, 30, 255}));
    EXPECT_TRUE(near(pixelAt(target.surface, 500, 341), {10, 20, 30, 255}));
    EXPECT_TRUE(near(pixelAt(target.surface, 1279, 575), {10, 20, 30, 255})) << "no bars";

    // At twice the canvas on both axes the "@2x" picture is drawn, in the same box.
    renderer.setPixelScale(2, 2);
    renderer.drawFrame(engine);
    SDL_RenderPresent(target.renderer);
    EXPECT_TRUE(near(pixelAt(target.surface, 500, 300), {0, 255, 0, 255}));
}

TEST(AppFont, OneFaceCoversLatinAndChinese) {
    std::string why;
    // Checked first so that a machine without a suitable font fails here with the reason, not
    // below with odd widths.
    const auto choice = locateAppFont(why);
    ASSERT_TRUE(choice) << why;
    EXPECT_FALSE(choice->regular.file.empty());
    Diagnostics diagnostics;
    FontLibrary fonts(diagnostics);
    TtfTextMetrics metrics(fonts);
    const Size latin = metrics.measure("Living Hall", 20, false);
    const Size chinese = metrics.measure("客厅", 20, false);
    // A loose lower bound, since the exact width depends on the face found.
    EXPECT_GT(latin.w, 50);
    EXPECT_NEAR(chinese.w, 40, 2) << "two full-width glyphs";
    // The factor lets bold text be as wide as the regular, or up to one percent narrower, and
    // still pass.
    EXPECT_GT(metrics.measure("Living Hall", 20, true).w, latin.w * 0.99) << "bold";
    EXPECT_EQ(metrics.measure("", 20, false).w, 0);
}

}  // namespace
}  // namespace lv
