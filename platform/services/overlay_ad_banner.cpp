#include "platform/services/overlay_ad_banner.h"

#include "platform/engine/display.h"
#include "platform/engine/engine.h"

namespace lv {

void OverlayAdBanner::start(const std::map<std::string, std::string>&) {}

void OverlayAdBanner::show(double x, double y, double w, double h) {
    // A room that is built again shows its banner again: one banner at a time.
    hide();
    banner_ = addImage(engine_.overlay(), "houseBanner.png", {w, h}, {x, y}, Placement::TopLeft);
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
