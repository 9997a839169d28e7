/*
 * Describes the kitchen, a room of sprites only: four of them replace a still picture, while the
 * stove and the oven name none and play over what is already there. The stills lie above the right
 * page and below the buttons and words.
 */
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_table.h"

namespace lv {

using namespace room_table;

const RoomDefinition& kitchenDefinition() {
    // Sheet sizes have to fit the frame size and count. The fork's 139 by 134.5 frames in a 695 by
    // 941.5 sheet make 5 columns and 7 rows, so 35 cells hold its 31 frames.
    static const RoomDefinition def{
        .name = scene::kKitchen,
        .stills =
            {
                {"spoon", "normalSpoon.png", {139, 134.5}, {258, 691}},
                {"fork", "normalFork.png", {139, 134.5}, {266, 677}},
                {"knife", "normalKnife.png", {145, 126}, {262, 737}},
                {"kettle", "normalKettle.png", {110, 86.5}, {417, 157}},
                // The one still picture of the house that comes in after the big picture.
                {"stove", "normalStove.png", {194.5, 125.5}, {422, 204}, 1200},
            },
        .objects = {{
            // The stove's sprite is smaller than its still picture and plays over it.
            sprite(1, kNone, {"stove_animated.png", 127.5, 78, 13, 637.5, 234},
                   frames(1, 13, 2600, 2), {431, 184}),
            sprite(2, "fork", {"fork_animated.png", 139, 134.5, 31, 695, 941.5},
                   frames(1, 31, 2300, 2), {268, 652}),
            sprite(3, "kettle", {"kettle_animated.png", 110, 86.5, 6, 550, 173},
                   frames(1, 6, 600, 2), {404, 144}),
            sprite(4, "knife", {"knife_animated.png", 295, 126, 21, 1475, 630},
                   frames(1, 21, 1400, 2), {344, 693}),
            sprite(5, kNone, {"oven_animated.png", 199, 194.5, 16, 995, 1167},
                   frames(1, 16, 1800, 2), {386, 282}),
            sprite(6, "spoon", {"spoon_animated.png", 139, 134.5, 23, 695, 672.5},
                   frames(1, 23, 2300, 2), {260, 672}),
        }},
        .drawingOrder = {Layer::RightPage, Layer::Stills, Layer::Controls},
    };
    return def;
}

}  // namespace lv
