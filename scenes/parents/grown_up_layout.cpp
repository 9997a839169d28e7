/*
 * Builds the shared base of the grown-ups' panels. The nodes go into the view back to front and
 * come back as one list, to which a panel can add its own and through which it can take the whole
 * board down.
 */
#include "scenes/parents/grown_up_layout.h"

#include "platform/engine/display.h"
#include "scenes/common/pictures.h"

namespace lv {

std::shared_ptr<RectNode> addShield(GroupNode& view) {
    auto shield = addRect(view, kCanvasSize, {0, 0}, grown_up_layout::kShade, Placement::TopLeft);
    shield->onTouch = [](const TouchEvent&) { return TouchResult::Claim; };
    return shield;
}

std::vector<NodePtr> addGrownUpBoard(GroupNode& view, const std::string& panelId,
                                     const std::string& closeId, std::function<void()> onClose) {
    namespace layout = grown_up_layout;
    // The shield goes in first: added later, it would lie over the panel and the close button and
    // claim the taps meant for them.
    std::vector<NodePtr> board{addShield(view)};
    auto panel = addImage(view, pictures::kGrownUpPanel.path, layout::kPanel, layout::kCentre);
    panel->id = panelId;
    board.push_back(panel);
    board.push_back(addButton(view, {.id = closeId,
                                     .normalImage = pictures::kInfoClose.path,
                                     .pressedImage = pictures::kInfoClosePressed.path,
                                     .size = pictures::kInfoClose.size,
                                     .at = layout::kCloseAt,
                                     .onRelease = std::move(onClose)}));
    return board;
}

}  // namespace lv
