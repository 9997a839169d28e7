#include "platform/services/overlay_ad_banner.h"

#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace lv {

void OverlayAdBanner::start(const std::map<std::string, std::string>&) {}

void OverlayAdBanner::show(double x, double y, double w, double h) {
    // A room that is built again shows its banner again: one banner at a time.
    hide();
    // On the page of the scene that shows it, not above every scene: what that scene lays over
    // its page later (a tutorial's dimming, a pop-up's shade) lies over the banner too, and the
    // banner goes with the scene. With no scene on screen it has only the overlay.
    Scene* scene = engine_.scenes().current();
    GroupNode& layer = scene ? scene->view() : engine_.overlay();
    banner_ = addImage(layer, "houseBanner.png", {w, h}, {x, y}, Placement::TopLeft);
    banner_->id = "adBanner";
}

void OverlayAdBanner::hide() {
    if (banner_) banner_->removeFromParent();
    banner_.reset();
}

std::unique_ptr<AdBanner> makeOverlayAdBanner(Engine& engine) {
    return std::make_unique<OverlayAdBanner>(engine);
}

}  // namespace lv
