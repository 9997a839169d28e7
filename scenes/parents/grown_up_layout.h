#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/node.h"
#include "scenes/common/pictures.h"

// The panels that only grown-ups use: the parental gate, the parent area and its reset
// confirmation. A deep teal board, as every pop-up of the app, with white texts.
namespace lv::grown_up_layout {

inline constexpr Point kCentre = kCanvasCentre;
inline constexpr Size kPanel = pictures::kGrownUpPanel.size;
inline constexpr double kPanelTop = kCentre.y - kPanel.h / 2;
inline constexpr double kPanelLeft = kCentre.x - kPanel.w / 2;
inline constexpr double kPanelRight = kCentre.x + kPanel.w / 2;
inline constexpr Point kCloseAt{kPanelRight - 28, kPanelTop + 28};

// Dims the scene beneath, so that the panel reads as the one thing to deal with.
inline constexpr Color kShade{40, 30, 25, 150};
inline constexpr Color kPaper{251, 243, 228, 255};
inline constexpr Color kInk{74, 59, 50, 255};
inline constexpr Color kHighlight{246, 198, 74, 255};

}  // namespace lv::grown_up_layout

namespace lv {

// A shade over the whole canvas that takes every touch, so nothing beneath a grown-ups' panel
// reacts while it is up.
std::shared_ptr<RectNode> addShield(GroupNode& view);

// The board every grown-ups' panel stands on: the shield, the teal panel (with `panelId`) and
// its close button (with `closeId`), in drawing order.
std::vector<NodePtr> addGrownUpBoard(GroupNode& view, const std::string& panelId,
                                     const std::string& closeId, std::function<void()> onClose);

}  // namespace lv
