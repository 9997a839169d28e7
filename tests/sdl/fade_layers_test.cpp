// Pictures that fade together are drawn as one picture: mid-fade, an upper still hides what lies
// under it exactly as it does at rest, and only the page behind the whole group shows through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/common/canvas_stretch.h"
#include "platform/common/diagnostics.h"
#include "platform/common/fade_layers.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

using test::describe;
using test::near;
using test::pixelAt;

constexpr Color kBackground{10, 20, 30, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kHalfGreen{0, 255, 0, 128};

// `over` laid on `under` at `alpha`, as 8-bit blending rounds it.
Color mixed(Color under, Color over, double alpha) {
    auto ch = [alpha](int u, int o) {
        return static_cast<std::uint8_t>(std::lround(u + (o - u) * alpha));
    };
    return {ch(under.r, over.r), ch(under.g, over.g), ch(under.b, over.b), 255};
}

class BuiltScene : public Scene {
  public:
    explicit BuiltScene(std::function<void(GroupNode&)> build) : build_(std::move(build)) {}
    void create(const SceneParams&) override { build_(view()); }

  private:
    std::function<void(GroupNode&)> build_;
};

// Draws with the desktop renderer into a software surface at `scale` pixels a point.
class FadeLayersTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::writeSolidPng(dir.file("red.png"), kRed, 8, 8));
        ASSERT_TRUE(test::writeSolidPng(dir.file("blue.png"), kBlue, 8, 8));
        ASSERT_TRUE(test::writeSolidPng(dir.file("half-green.png"), kHalfGreen, 8, 8));
        renderer.setAssetsRoot(dir.path());
        const auto stretch = CanvasStretch::forWindow(target.surface->w, target.surface->h);
        SDL_RenderSetScale(target.renderer, float(stretch.scaleX), float(stretch.scaleY));
        renderer.setPixelScale(stretch.minScale(), stretch.maxScale());
        engine.setBackground(kBackground);
    }

    // A picture 200 points square, transparent, fading in over 1000 ms after `delayMs`.
    std::shared_ptr<ImageNode> fadingIn(GroupNode& group, const std::string& image, Point at,
                                        double delayMs = 0) {
        auto node = addImage(group, image, {200, 200}, at);
        node->alpha = 0;
        engine.timeline().tween(node, {.alpha = 1}, delayMs, 1000);
        return node;
    }

    Color at(Point canvas) {
        draw();
        return pixel(canvas);
    }
    void draw() {
        renderer.drawFrame(engine);
        SDL_RenderPresent(target.renderer);
    }
    // In the frame drawn last.
    Color pixel(Point canvas) {
        const int scale = GetParam();
        return pixelAt(target.surface, static_cast<int>(canvas.x * scale),
                       static_cast<int>(canvas.y * scale));
    }

    test::ScratchDir dir{"fade-layers"};
    test::SoftwareTarget target{1024 * GetParam(), 768 * GetParam()};
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    FrameRenderer renderer{target.renderer, fonts, diagnostics};
    Engine engine;
};

TEST_P(FadeLayersTest, MidFadeAnUpperStillHidesTheOneUnderIt) {
    GroupNode& page = engine.overlay();
    fadingIn(page, "red.png", {300, 300});   // the window
    fadingIn(page, "blue.png", {300, 300});  // the curtain over it
    fadingIn(page, "red.png", {600, 300});   // beside them: fades the same, alone
    engine.advanceTo(400);
    // Only the page behind shows through the curtain, none of the window.
    EXPECT_TRUE(near(at({300, 300}), mixed(kBackground, kBlue, 0.4))) << describe(at({300, 300}));
    EXPECT_TRUE(near(at({600, 300}), mixed(kBackground, kRed, 0.4))) << describe(at({600, 300}));
    engine.advanceTo(1000);
    EXPECT_TRUE(near(at({300, 300}), kBlue)) << describe(at({300, 300}));
}

TEST_P(FadeLayersTest, PicturesOnTheirOwnFadesStillShowThroughEachOther) {
    GroupNode& page = engine.overlay();
    fadingIn(page, "red.png", {300, 300});
    fadingIn(page, "blue.png", {300, 300}, 200);
    engine.advanceTo(600);
    const Color expected = mixed(mixed(kBackground, kRed, 0.6), kBlue, 0.4);
    EXPECT_TRUE(near(at({300, 300}), expected)) << describe(at({300, 300}));
}

TEST_P(FadeLayersTest, ThePartlyClearPartsOfALayerShowTheRealBackdrop) {
    // Drawn apart, a half-clear picture must not darken what it lies on.
    GroupNode& page = engine.overlay();
    fadingIn(page, "half-green.png", {300, 300});
    fadingIn(page, "blue.png", {600, 300});
    engine.advanceTo(500);
    const Color expected = mixed(kBackground, kHalfGreen, 0.5 * 128 / 255.0);
    EXPECT_TRUE(near(at({300, 300}), expected)) << describe(at({300, 300}));
}

TEST_P(FadeLayersTest, AnElementBetweenTwoFadingStillsStaysBetweenThem) {
    GroupNode& page = engine.overlay();
    fadingIn(page, "red.png", {300, 300});
    addRect(page, {100, 100}, {380, 300}, kYellow);  // over the window, under the curtain
    fadingIn(page, "blue.png", {460, 300});
    engine.advanceTo(500);
    // Where only the window and the yellow lie, the yellow is on top.
    EXPECT_TRUE(near(at({340, 300}), kYellow)) << describe(at({340, 300}));
    // Where the curtain covers the yellow, the curtain fades over it.
    EXPECT_TRUE(near(at({400, 300}), mixed(kYellow, kBlue, 0.5))) << describe(at({400, 300}));
}

TEST_P(FadeLayersTest, AFainterPictureStartingLaterLiesInsideTheLayerItSitsIn) {
    // The page, a picture on it that starts fading in later, and the spine over both.
    GroupNode& page = engine.overlay();
    fadingIn(page, "red.png", {300, 300});
    fadingIn(page, "half-green.png", {380, 300}, 400);
    fadingIn(page, "blue.png", {460, 300});
    engine.advanceTo(800);
    // Under the spine nothing of what it covers shows through.
    EXPECT_TRUE(near(at({370, 300}), mixed(kBackground, kBlue, 0.8))) << describe(at({370, 300}));
    // The later picture lies in the layer at its strength relative to the layer's (0.4 of 0.8).
    const Color inLayer = mixed(kRed, kHalfGreen, 0.5 * 128 / 255.0);
    EXPECT_TRUE(near(at({300, 300}), mixed(kBackground, inLayer, 0.8), 4))
        << describe(at({300, 300}));
}

TEST_P(FadeLayersTest, AButtonsLabelFadesWithItsPicture) {
    auto button = addButton(engine.overlay(), {.normalImage = "red.png",
                                               .pressedImage = "red.png",
                                               .size = {300, 120},
                                               .at = {400, 300},
                                               .label = "MMMM",
                                               .labelSize = 80,
                                               .labelColor = kBlue});
    button->alpha = 0;
    engine.timeline().tween(button, {.alpha = 1}, 0, 1000);
    engine.advanceTo(500);
    // Somewhere in the label's strokes the blue covers the red fully, the page behind showing.
    const Color want = mixed(kBackground, kBlue, 0.5);
    draw();
    bool found = false;
    for (int x = 300; x < 500 && !found; ++x) found = near(pixel({double(x), 300}), want, 4);
    EXPECT_TRUE(found) << "no label pixel free of the button's picture";
}

TEST_P(FadeLayersTest, ASceneFadingInFadesAsOnePicture) {
    engine.scenes().add("room", [] {
        return std::make_unique<BuiltScene>([](GroupNode& v) {
            addImage(v, "red.png", {200, 200}, {300, 300});
            addImage(v, "blue.png", {200, 200}, {300, 300});
        });
    });
    engine.scenes().goTo("room", Transition::fade(500));
    engine.advanceTo(375);  // half way through the second half, where the scene fades in
    EXPECT_TRUE(near(at({300, 300}), mixed(kBackground, kBlue, 0.5))) << describe(at({300, 300}));
}

INSTANTIATE_TEST_SUITE_P(Scales, FadeLayersTest, ::testing::Values(1, 2),
                         [](const auto& info) { return "x" + std::to_string(info.param); });

// Which elements the planner puts in one layer.
TEST(FadeLayerPlan, GroupsWhatFadesTogetherAndKeepsTheDrawingOrder) {
    struct Case {
        const char* what;
        // Each element: x of its 100-point box (y fixed), alpha, fade start (< 0: none).
        std::vector<std::tuple<double, double, double>> elements;
        std::vector<std::vector<int>> steps;  // element indices per step
        std::vector<bool> layers;
    };
    const Case cases[] = {
        {"one fade, overlapping", {{0, 0.5, 0}, {50, 0.5, 0}}, {{0, 1}}, {true}},
        {"two fades", {{0, 0.5, 0}, {50, 0.5, 100}}, {{0}, {1}}, {false, false}},
        {"alpha below 1 but no fade", {{0, 0.5, -1}, {50, 0.5, -1}}, {{0}, {1}}, {false, false}},
        {"a lone picture", {{0, 0.5, 0}}, {{0}}, {false}},
        {"settled at full opacity", {{0, 1, 0}, {50, 1, 0}}, {{0}, {1}}, {false, false}},
        {"transparent ones take no step", {{0, 0, 0}, {50, 0.5, 0}}, {{1}}, {false}},
        {"something between, apart from the later one",
         {{0, 0.5, 0}, {0, 1, -1}, {300, 0.5, 0}},
         {{0, 2}, {1}},
         {true, false}},
        {"something between, under the later one",
         {{0, 0.5, 0}, {200, 1, -1}, {250, 0.5, 0}},
         {{0}, {1}, {2}},
         {false, false, false}},
        {"a fainter picture on its own fade between",
         {{0, 0.5, 0}, {50, 0.3, 100}, {100, 0.5, 0}},
         {{0, 1, 2}},
         {true}},
        {"a brighter picture on its own fade between",
         {{0, 0.5, 0}, {50, 0.8, 100}, {100, 0.5, 0}},
         {{0}, {1}, {2}},
         {false, false, false}},
        {"a fainter picture between, under something else between",
         {{0, 0.5, 0}, {50, 1, -1}, {50, 0.3, 100}, {100, 0.5, 0}},
         {{0}, {1}, {2}, {3}},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Node>> owned;
        std::vector<Node*> nodes;
        std::vector<std::pair<const Node*, AlphaFade>> fades;
        for (const auto& [x, alpha, start] : c.elements) {
            auto node = std::make_shared<ImageNode>();
            node->pos = {x + 50, 100};
            node->size = {100, 100};
            node->alpha = alpha;
            if (start >= 0) fades.push_back({node.get(), {start, start + 500, 0, 1}});
            nodes.push_back(node.get());
            owned.push_back(node);
        }
        const FadeOf fadeOf = [&](const Node& n) -> std::optional<AlphaFade> {
            for (const auto& [node, fade] : fades)
                if (node == &n) return fade;
            return std::nullopt;
        };
        const auto steps = planFadeLayers(nodes, fadeOf, nodeBounds);
        ASSERT_EQ(steps.size(), c.steps.size()) << c.what;
        for (std::size_t i = 0; i < steps.size(); ++i) {
            std::vector<int> got;
            for (const Node* n : steps[i].nodes)
                got.push_back(
                    static_cast<int>(std::find(nodes.begin(), nodes.end(), n) - nodes.begin()));
            EXPECT_EQ(got, c.steps[i]) << c.what << ", step " << i;
            EXPECT_EQ(steps[i].layer, c.layers[i]) << c.what << ", step " << i;
            // Inside a layer each element keeps its strength relative to the layer's.
            for (std::size_t k = 0; k < steps[i].nodes.size(); ++k)
                EXPECT_DOUBLE_EQ(steps[i].opacities[k] * steps[i].alpha, steps[i].nodes[k]->alpha)
                    << c.what;
        }
    }
}

}  // namespace
}  // namespace lv
