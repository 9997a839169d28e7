#pragma once

#include <functional>
#include <utility>

#include "platform/engine/display.h"
#include "scenes/common/pictures.h"

// What the buttons of the different scenes have in common.
namespace lv::controls {

// A white label dims a little while its button is held down.
inline constexpr Color kLabelPressed{255, 255, 255, 180};

// The "Menu" button at the top right of the book: in the rooms, on the quiz result and on the
// share status screen.
inline constexpr Point kMenuButtonAt{0.87 * kCanvasWidth, 34};
inline constexpr double kMenuLabelSize = 22;

inline ButtonSpec menuButton(std::function<void()> onRelease) {
    return {.id = "menuButton",
            .normalImage = pictures::kMenuButton.path,
            .pressedImage = pictures::kMenuButtonPressed.path,
            .size = pictures::kMenuButton.size,
            .at = kMenuButtonAt,
            .label = "Menu",
            .labelSize = kMenuLabelSize,
            .labelOffset = {0, 4},
            .labelColor = kWhite,
            .labelPressedColor = kLabelPressed,
            .onRelease = std::move(onRelease)};
}

}  // namespace lv::controls
