#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/engine/sprite_frames.h"

namespace lv {

// A still picture of one of the room's objects, laid over the big picture. File names in a
// room definition are relative to the room's folder.
struct StaticImage {
    std::string name;  // what a RoomObject refers to when its tap hides this picture
    std::string file;
    Size size;
    Point centre;
    double entranceDelayMs = 1000;
};

// What a tap on an object's button brings to life.
// A sprite animation played from the room's folder, in place of a still picture or on its own.
struct SpriteEffect {
    std::string hidesStill;  // name of the StaticImage a tap hides; empty: none
    SpriteSheetSpec sheet;   // file in the room folder; none: nothing plays
    SpriteSequenceSpec sequence;
    Point centre;
};
// The overlay picture named by the word list glows up and fades.
struct OverlayBlink {};
// The room's PatternCycle moves on to its next picture.
struct PatternStep {};
using TapEffect = std::variant<SpriteEffect, OverlayBlink, PatternStep>;

// One object of the grid.
struct RoomObject {
    int position = 0;  // 1 to 6, the grid position and the word list item
    TapEffect effect;
};

// A picture that changes on each tap: prefix + number + ".png", numbers 1 to count.
struct PatternCycle {
    std::string prefix;
    int count = 0;
    Size size;
    Point centre;
    // When set, each tap's step is followed by this text directly followed by the index.
    std::string indexLine;

    // The file of picture `number`, in the room's folder.
    std::string picture(int number) const { return prefix + std::to_string(number) + ".png"; }
};

// Where each group of pictures lies between the big picture (behind) and the binder (front).
enum class Layer {
    RightPage,
    Stills,    // the still pictures, in their table order
    Overlay,   // the overlay picture named by the word list
    Controls,  // the six buttons each followed by its word label, then menu and language buttons
    Pattern,   // the first pattern picture
};

// What the congratulations pop-up says when the room is completed.
struct CompletionPopupText {
    std::vector<std::string> messageLines;
    std::string closeLabel;
    std::string sharingText;
};

// Everything that tells one room from another. Constant data; the room scene reads it.
struct RoomDefinition {
    std::string name;  // scene name, asset folder and progress row
    std::vector<StaticImage> stills;
    std::array<RoomObject, 6> objects;
    std::vector<Layer> drawingOrder;

    // Extras.
    std::optional<Size> overlaySize;  // the overlay blink object's picture
    std::optional<PatternCycle> pattern;
    bool tutorial = false;
    std::optional<CompletionPopupText> completionPopup;
};

const RoomDefinition& livingHallDefinition();
const RoomDefinition& bedroomDefinition();
const RoomDefinition& bathroomDefinition();
const RoomDefinition& kitchenDefinition();
const RoomDefinition& gardenDefinition();

// The definition of the room of that scene name, or null.
const RoomDefinition* findRoomDefinition(const std::string& roomName);

}  // namespace lv
