#pragma once

#include <array>

#include "platform/engine/geometry.h"
#include "scenes/common/scene_names.h"

namespace lv::menu {

inline constexpr Color kBackgroundColour{165, 191, 126, 255};
inline constexpr Color kLabelPressed{255, 255, 255, 180};
inline constexpr const char* kClickSound = "Sound/enterMenu.mp3";
inline constexpr const char* kSharingText = "I like this application, check this out! ";

inline constexpr const char* kBackgroundPicture = "Menu/Mainmenu.png";

// The cloud crosses the sky once per visit, from just peeking in at the left border to just
// peeking out at the right one.
inline constexpr const char* kCloudPicture = "Menu/clouds_single.png";
inline constexpr Size kCloudSize{1024, 250};
inline constexpr Point kCloudStart{-500, 125};
inline constexpr double kCloudEndX = 1500;
inline constexpr double kCloudDriftMs = 72000;

inline constexpr Size kCornerButtonSize{50, 50};
inline constexpr Point kInfoButtonAt{972.8, 40};
inline constexpr Point kFacebookButtonAt{890.88, 40};

// A room or quiz button with its lock: locked while the row `lockedBy` is below finished.
struct ChainButton {
    const char* id;
    const char* label;
    const char* normalPicture;
    const char* pressedPicture;
    const char* lockedPicture;  // none: never locked
    const char* lockedBy;       // the row of the room just before it in the chain
    const char* goesTo;
    Point at;
    Size size;
    double labelSize;
    double labelOffsetY;  // negative: above the centre
};

inline constexpr Size kRoomButtonSize{205, 391.5};
inline constexpr double kRoomButtonY = 577;
inline constexpr double kRoomLabelSize = 28;
inline constexpr double kRoomLabelOffsetY = -160;

// In the order of the row on screen and of the unlock chain.
inline constexpr std::array<ChainButton, 6> kChainButtons{{
    {"livingRoomButton",
     "Living Room",
     "Menu/livingroom.png",
     "Menu/livingroom_over.png",
     nullptr,
     nullptr,
     scene::kLivingHall,
     {102.4, kRoomButtonY},
     kRoomButtonSize,
     kRoomLabelSize,
     kRoomLabelOffsetY},
    {"bedroomButton",
     "Bedroom",
     "Menu/bedroom.png",
     "Menu/bedroom_over.png",
     "Menu/bedroom_lock.png",
     scene::kLivingHall,
     scene::kBedroom,
     {307.2, kRoomButtonY},
     kRoomButtonSize,
     kRoomLabelSize,
     kRoomLabelOffsetY},
    {"bathroomButton",
     "Bathroom",
     "Menu/bathroom.png",
     "Menu/bathroom_over.png",
     "Menu/bathroom_lock.png",
     scene::kBedroom,
     scene::kBathroom,
     {512, kRoomButtonY},
     kRoomButtonSize,
     kRoomLabelSize,
     kRoomLabelOffsetY},
    {"kitchenButton",
     "Kitchen",
     "Menu/kitchen.png",
     "Menu/kitchen_over.png",
     "Menu/kitchen_lock.png",
     scene::kBathroom,
     scene::kKitchen,
     {716.8, kRoomButtonY},
     kRoomButtonSize,
     kRoomLabelSize,
     kRoomLabelOffsetY},
    {"gardenButton",
     "Garden",
     "Menu/garden.png",
     "Menu/garden_over.png",
     "Menu/garden_lock.png",
     scene::kKitchen,
     scene::kGarden,
     {921.6, kRoomButtonY},
     kRoomButtonSize,
     kRoomLabelSize,
     kRoomLabelOffsetY},
    {"quizButton",
     "Quiz",
     "Menu/quiz_button.png",
     "Menu/quiz_button_click.png",
     "Menu/quiz_button_lock.png",
     scene::kGarden,
     scene::kQuiz,
     {870.4, 320},
     {244.5, 78.5},
     30,
     -5},
}};

// The rows the menu reads, in the order it reads them.
inline constexpr std::array<const char*, 5> kRowsRead = {
    scene::kLivingHall, scene::kBathroom, scene::kBedroom, scene::kKitchen, scene::kGarden};

}  // namespace lv::menu
