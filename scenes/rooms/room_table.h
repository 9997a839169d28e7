/*
 * Inline builders that turn one table row into a RoomObject or a sprite sequence. The builder
 * chosen for an object fixes which kind of effect it carries, and the two sequence builders supply
 * the sequence argument of a sprite row.
 */
#pragma once

#include <string>

#include "scenes/rooms/room_definition.h"

// Short forms for writing the room tables one row to a line.
namespace lv::room_table {

inline RoomObject sprite(int position, std::string hidesStill, SpriteSheetSpec sheet,
                         SpriteSequenceSpec sequence, Point centre) {
    return {.position = position,
            .effect = SpriteEffect{.hidesStill = std::move(hidesStill),
                                   .sheet = std::move(sheet),
                                   .sequence = std::move(sequence),
                                   .centre = centre}};
}

// The blink itself carries no data here; the picture and its centre come from the word list, whose
// check reports them when missing.
inline RoomObject overlayBlink(int position) {
    return {.position = position, .effect = OverlayBlink{}};
}

inline RoomObject patternCycle(int position) {
    return {.position = position, .effect = PatternStep{}};
}

// Frames first, first + 1, ... (count of them), played forward.
inline SpriteSequenceSpec frames(int first, int count, double passMs, int passes) {
    return SpriteSequenceSpec::consecutive(first, count, passMs, passes);
}

// Keeps the order as given, so frames may repeat or run backwards, as in {1, 2, 3, 2}.
inline SpriteSequenceSpec frameList(std::vector<int> order, double passMs, int passes) {
    return {.frames = std::move(order), .passMs = passMs, .passes = passes};
}

inline constexpr char kNone[] = "";

}  // namespace lv::room_table
