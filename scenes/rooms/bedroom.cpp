/*
 * Describes the bedroom, which mixes three kinds of tap: object 1 blinks the overlay, object 2
 * changes the blanket and the other four play sprites. The blink needs overlaySize and
 * Layer::Overlay together, or the room scene builds no picture for it; Layer::Pattern puts the
 * first blanket picture up before any tap.
 */
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_table.h"

namespace lv {

using namespace room_table;

const RoomDefinition& bedroomDefinition() {
    // The blanket opens on picture 2 of 3, and taps go on to 3, 1 and 2 again. The table's list
    // gives frame 3 ten of its fourteen entries, which holds that pose.
    static const RoomDefinition def{
        .name = scene::kBedroom,
        .stills =
            {
                {"fan", "normalFan.png", {285, 255.5}, {327, 124.5}},
                {"pillow", "normalPillow.png", {185.5, 178}, {390, 416}},
                {"bolster", "normalBolster.png", {124, 165}, {369, 509}},
            },
        .objects = {{
            overlayBlink(1),
            patternCycle(2),
            sprite(3, "bolster", {"bolster_animated.png", 124, 165, 15, 620, 495},
                   frames(1, 15, 3000, 2), {366.5, 503}),
            // Four frames in one row, and the only sprite with three passes.
            sprite(4, "fan", {"fan_animated.png", 285, 255.5, 4, 1140, 255.5},
                   frameList({1, 2, 3, 4}, 1200, 3), {321, 121}),
            sprite(5, "pillow", {"pillow_animated.png", 185.5, 178, 8, 927.5, 356},
                   frames(1, 8, 1600, 2), {394, 390}),
            sprite(6, kNone, {"table_animated.png", 238, 251, 5, 1190, 251},
                   frameList({1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 5}, 2800, 2), {123.5, 414}),
        }},
        // The blanket lies in front of the still pictures where they meet.
        .drawingOrder = {Layer::RightPage, Layer::Overlay, Layer::Stills, Layer::Controls,
                         Layer::Pattern},
        .overlaySize = Size{390.5, 464},
        .pattern =
            PatternCycle{
                .prefix = "blanket_pattern", .count = 3, .size = {322, 310}, .centre = {290, 586}},
    };
    return def;
}

}  // namespace lv
