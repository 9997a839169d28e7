#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "scenes/common/app_context.h"

namespace lv {

class ParentalGate;

// The maker's logo, the version, the authors, a way to the maker's other apps and one to the
// parent area, opened by the menu's info button and closed by its own close button. Both ways
// out go through the parental gate.
class InfoPopup {
  public:
    InfoPopup(AppContext& ctx, std::string platformName, ParentalGate& gate,
              std::function<void()> openParentArea)
        : ctx_(ctx),
          platformName_(std::move(platformName)),
          gate_(gate),
          openParentArea_(std::move(openParentArea)) {}

    // Builds the pop-up in front of everything in `view`. While one is open, nothing more
    // happens: a second copy would outlive the close button that the child can see.
    void open(GroupNode& view);
    void close();
    bool isOpen() const { return !elements_.empty(); }

  private:
    void openOtherApps();
    void addParentButton(GroupNode& view);

    AppContext& ctx_;
    std::string platformName_;
    ParentalGate& gate_;
    std::function<void()> openParentArea_;
    std::vector<NodePtr> elements_;
};

}  // namespace lv
