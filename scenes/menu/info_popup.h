#pragma once

#include <string>
#include <vector>

#include "app/app_context.h"
#include "platform/engine/node.h"

namespace lv {

// The maker's logo, the version, the authors and a way to the maker's other apps, opened by
// the menu's info button and closed by its own close button.
class InfoPopup {
  public:
    InfoPopup(AppContext& ctx, std::string platformName)
        : ctx_(ctx), platformName_(std::move(platformName)) {}

    // Builds the pop-up in front of everything in `view`. While one is open, nothing more
    // happens: a second copy would outlive the close button that the child can see.
    void open(GroupNode& view);
    void close();
    bool isOpen() const { return !elements_.empty(); }

  private:
    void openOtherApps();

    AppContext& ctx_;
    std::string platformName_;
    std::vector<NodePtr> elements_;
};

}  // namespace lv
