#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/services/ad_banner.h"

namespace lv {

class Engine;
class ImageNode;

// The desktop build's banner: the house banner picture "houseBanner.png" drawn on the page of
// the scene that shows it, in front of what that scene has drawn so far, and behind what it
// lays over the page later. It advertises the maker's own apps and needs no network, so the
// publisher ids are not used. (x, y) is the banner's top-left corner on the canvas.
class OverlayAdBanner : public AdBanner {
  public:
    explicit OverlayAdBanner(Engine& engine) : engine_(engine) {}

    void start(const std::map<std::string, std::string>& publisherIds) override;
    void show(double x, double y, double w, double h) override;
    void hide() override;

  private:
    Engine& engine_;
    std::shared_ptr<ImageNode> banner_;
};

std::unique_ptr<AdBanner> makeOverlayAdBanner(Engine& engine);

}  // namespace lv
