/*
 * Describes the garden, where object 2 blinks an overlay, object 4 swaps the house picture and the
 * rest play sprites. It also carries a completionPopup, which the room scene shows once objects 1,
 * 2, 3, 4 and 6 have been tapped, after marking the room finished.
 */
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_table.h"

namespace lv {

using namespace room_table;

const RoomDefinition& gardenDefinition() {
    // With two house pictures the room opens on number 2, the first tap shows 1 and the next shows
    // 2 again. The index goes back to 0 at the last picture before the line is printed, so those
    // taps log House Value1 and House Value0. In the flowers' list frame 4 stands five times, a
    // pause before the rest.
    static const RoomDefinition def{
        .name = scene::kGarden,
        .stills =
            {
                {"flowers", "normalFlowers.png", {213, 196.5}, {84, 482}},
            },
        .objects = {{
            sprite(1, kNone, {"drain_animated.png", 206, 193, 25, 1030, 965},
                   frames(1, 25, 2500, 2), {186.5, 415}),
            overlayBlink(2),
            sprite(3, "flowers", {"flowers_animated.png", 213, 196.5, 19, 1065, 786},
                   frameList({1, 2,  3,  4,  4,  4,  4,  4,  5,  6,  7, 8,
                              9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19},
                             4600, 2),
                   {95.5, 458.5}),
            patternCycle(4),
            sprite(5, kNone, {"letterbox_animated.png", 121.5, 97.5, 30, 607.5, 585},
                   frames(1, 30, 3000, 2), {182, 592}),
            sprite(6, kNone, {"tree_animated.png", 288, 382, 15, 1440, 1146},
                   frames(1, 15, 3000, 2), {98.5, 232}),
        }},
        // The overlay is wider than the left page: it lies over the right page, under the
        // buttons.
        .drawingOrder = {Layer::RightPage, Layer::Overlay, Layer::Stills, Layer::Controls,
                         Layer::Pattern},
        .overlaySize = Size{768, 768},
        .pattern = PatternCycle{.prefix = "house_pattern",
                                .count = 2,
                                .size = {397, 399},
                                .centre = {289, 208},
                                .indexLine = "House Value"},
        .completionPopup =
            CompletionPopupText{
                .messageLines = {"You have unlocked all", "the scenes in Ostrelle"},
                .closeLabel = "Close this",
                .sharingText = "I have unlocked all the scenes in Ostrelle",
            },
    };
    return def;
}

}  // namespace lv
