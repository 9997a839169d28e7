#pragma once

#include <map>
#include <string>

namespace lv {

// The advertising banner service.
class AdBanner {
  public:
    virtual ~AdBanner() = default;
    // Publisher ids by platform name ("Android", "iPhone OS").
    virtual void start(const std::map<std::string, std::string>& publisherIds) = 0;
    // Creates the banner at (x, y) with the given size, in the service's placement terms, and
    // shows it.
    virtual void show(double x, double y, double w, double h) = 0;
    virtual void hide() = 0;
};

}  // namespace lv
