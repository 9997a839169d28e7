/*
 * Describes the living hall, the one definition with the tutorial flag set. Its stills go up first
 * and the right page over them. Sprites are added on a tap, after the layers and the binder, so
 * the lamp's sprite is not covered the way its still is.
 */
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_table.h"

namespace lv {

using namespace room_table;

const RoomDefinition& livingHallDefinition() {
    // Repeated numbers in a frame list hold a pose: the curtain's seventeen entries stay on frame
    // 5 and on frame 9 for five entries each. The static is built on the first call and lives
    // until the program ends, so the reference can be kept.
    static const RoomDefinition def{
        .name = scene::kLivingHall,
        .stills =
            {
                {"lamp", "normalLamp.png", {172.5, 193}, {460, 156}},
                {"telephone", "normalTelephone.png", {115, 124}, {62, 354}},
                {"sofa", "normalSofa.png", {483, 551.5}, {202, 480}},
                {"curtain", "normalCurtain.png", {418, 279}, {256, 147}},
            },
        .objects = {{
            sprite(1, "sofa", {"sofa_animated.png", 460, 525.238, 5, 2300, 538.095},
                   frames(1, 5, 1000, 2), {204, 464}),
            sprite(2, kNone, {"cabinet_animated.png", 150, 243, 5, 750, 243},
                   frameList({1, 2, 3, 3, 3, 3, 3, 4, 5}, 1800, 2), {440.5, 307.5}),
            sprite(3, "curtain", {"curtain_animated.png", 418, 279, 9, 2090, 558},
                   frameList({1, 2, 3, 4, 5, 5, 5, 5, 5, 6, 7, 8, 9, 9, 9, 9, 9}, 3400, 2),
                   {250.5, 144.5}),
            // The lamp's still picture stays: its sprite plays over it.
            sprite(4, kNone, {"lamp_animated.png", 172.5, 193, 5, 862.5, 193},
                   frameList({1, 2, 3, 4, 4, 4, 4, 4, 5}, 1800, 2), {463, 155}),
            sprite(5, "telephone", {"telephone_animated.png", 115, 124, 12, 575, 372},
                   frames(1, 12, 1200, 2), {76, 344}),
            sprite(6, kNone, {"television_animated.png", 142, 178, 15, 710, 534},
                   frames(1, 15, 1500, 2), {427.5, 467}),
        }},
        // The right page and the binder cover the part of the lamp that reaches past the page.
        .drawingOrder = {Layer::Stills, Layer::RightPage, Layer::Controls},
        .tutorial = true,
    };
    return def;
}

}  // namespace lv
