#pragma once

#include <array>

#include "platform/engine/geometry.h"

// The open book every room is laid out on.
namespace lv::room_layout {

// The room's own picture fills the left page; the right page is the shared rightpage.png.
inline constexpr const char* kBigPicture = "big_picture.png";  // in the room's folder
inline constexpr Size kPage{512, 768};
inline constexpr Point kBigPictureAt{256, 384};
inline constexpr Point kRightPageAt{768, 384};
inline constexpr Point kBinderAt{506, 384};

// Right of the Menu button at the top of the right page.
inline constexpr Point kLanguageButtonAt{0.63 * kCanvasWidth, 41};

inline constexpr Size kObjectButton{128, 128};

// The listening game's button lies between the middle row's two buttons.
inline constexpr Point kFindButtonAt{773, 403.1};
inline constexpr double kWordSize = 32;

// Dark and very slightly transparent until the object has been tapped.
inline constexpr Color kNotDoneTint{80, 80, 80, 250};
// The overlay never shows at more than this strength.
inline constexpr Color kOverlayTint{255, 255, 255, 50};

struct GridCell {
    Point start;  // beyond the right edge of the canvas
    Point final;
    Point label;
};

// Grid positions 1 to 6: left and right column, top to bottom.
inline constexpr std::array<GridCell, 6> kGrid = {{
    {{1280, 165.16}, {650.24, 165.16}, {640, 262.56}},
    {{1792, 165.16}, {896, 165.16}, {896, 262.56}},
    {{1280, 341.33}, {650.24, 403.1}, {640, 496.12}},
    {{1792, 341.33}, {896, 403.1}, {896, 496.12}},
    {{1280, 640}, {650.24, 640}, {640, 727.04}},
    {{1792, 640}, {896, 640}, {896, 727.04}},
}};

// Entrance, counted from creation.
inline constexpr double kMenuFadeDelayMs = 500;
inline constexpr double kMenuFadeMs = 500;
inline constexpr double kPagesFadeDelayMs = 1000;
inline constexpr double kPicturesFadeMs = 500;
inline constexpr double kButtonSlideDelayMs = 2000;
inline constexpr double kButtonSlideStepMs = 50;
inline constexpr double kButtonSlideMs = 400;
inline constexpr double kWordsFadeDelayMs = 2000;
inline constexpr double kWordsFadeMs = 500;

// Language change: the words come back after a short pause.
inline constexpr double kRelabelDelayMs = 250;
inline constexpr double kRelabelFadeMs = 250;

// The ad banner, in the service's placement terms.
inline constexpr double kBannerX = kCanvasWidth / 4;
inline constexpr double kBannerY = 20;
inline constexpr double kBannerW = 300;
inline constexpr double kBannerH = 40;

}  // namespace lv::room_layout
