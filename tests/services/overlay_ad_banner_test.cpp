// The house banner lies on the page of the scene that shows it: what the scene lays over its
// page afterwards (the first-run tutorial's dimming) covers the banner too.
#include "platform/services/overlay_ad_banner.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/display.h"
#include "platform/engine/engine.h"

namespace lv {
namespace {

class Page : public Scene {
  public:
    void create(const SceneParams&) override {}
};

std::ptrdiff_t indexOf(const GroupNode& group, const std::string& id) {
    const auto& children = group.children();
    const auto it = std::find_if(children.begin(), children.end(),
                                 [&](const NodePtr& n) { return n->id == id; });
    return it == children.end() ? -1 : it - children.begin();
}

TEST(OverlayAdBanner, LiesOnTheScenesPageUnderWhatTheSceneLaysOverItLater) {
    Engine engine;
    engine.scenes().add("room", [] { return std::make_unique<Page>(); });
    engine.scenes().goTo("room");
    GroupNode& page = engine.scenes().current()->view();
    auto ads = makeOverlayAdBanner(engine);
    ads->show(256, 20, 300, 40);
    auto veil = addImage(page, "Menu/Scene_tutorial.png", {1024, 768}, {0, 0}, Placement::TopLeft);
    veil->id = "tutorialBackdrop";

    EXPECT_EQ(indexOf(engine.overlay(), "adBanner"), -1);
    ASSERT_GE(indexOf(page, "adBanner"), 0);
    EXPECT_LT(indexOf(page, "adBanner"), indexOf(page, "tutorialBackdrop"));
    const auto& banner = *page.children()[static_cast<std::size_t>(indexOf(page, "adBanner"))];
    EXPECT_EQ(banner.pos.x, 256 + 150);
    EXPECT_EQ(banner.pos.y, 20 + 20);

    // Shown again (the room built anew): still one banner; hidden: none.
    ads->show(256, 20, 300, 40);
    EXPECT_EQ(std::count_if(page.children().begin(), page.children().end(),
                            [](const NodePtr& n) { return n->id == "adBanner"; }),
              1);
    ads->hide();
    EXPECT_EQ(indexOf(page, "adBanner"), -1);
}

TEST(OverlayAdBanner, WithNoSceneOnScreenItHasTheOverlay) {
    Engine engine;
    auto ads = makeOverlayAdBanner(engine);
    ads->show(256, 20, 300, 40);
    EXPECT_GE(indexOf(engine.overlay(), "adBanner"), 0);
    ads->hide();
    EXPECT_EQ(indexOf(engine.overlay(), "adBanner"), -1);
}

}  // namespace
}  // namespace lv
