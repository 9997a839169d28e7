/*
 * Gives the room scene its table for the bathroom: the still pictures, the effect of a tap on each
 * object and the order of the layers. All six objects play sprites, so there is no overlay or
 * pattern to set up. Layer::Stills comes last, which lays the still pictures over the buttons and
 * words where they meet.
 */
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_table.h"

namespace lv {

using namespace room_table;

// A sprite's name must equal a still's name letter for letter: startSprite compares them and
// leaves an unmatched picture visible without a message.
const RoomDefinition& bathroomDefinition() {
    static const RoomDefinition def{
        .name = scene::kBathroom,
        .stills =
            {
                {"shampoo", "normalShampoo.png", {67, 126}, {40, 238}},
                {"toilet paper", "normalToiletPaper.png", {199, 230}, {106.5, 391}},
                {"toilet", "normalToilet.png", {229, 275}, {118, 558}},
                {"pail", "normalPail.png", {128.5, 137}, {454, 587}},
                {"towel", "normalTowel.png", {233, 255}, {358, 126}},
            },
        .objects = {{
            // The sheet is half a point wider than its five columns; cells still start at 0.
            sprite(1, "pail", {"pailAnimation.png", 128.5, 136.5, 18, 643, 547.5},
                   frames(1, 18, 2000, 2), {456, 582}),
            sprite(2, "shampoo", {"shampoo_animated.png", 67, 126, 16, 335, 504},
                   frames(1, 16, 1500, 2), {40, 238}),
            sprite(3, kNone, {"sink-animated.png", 136, 140, 19, 680, 560}, frames(1, 19, 1800, 2),
                   {393, 287}),
            sprite(4, "toilet", {"toilet_animated.png", 229, 275, 9, 1145, 550},
                   frames(1, 9, 1500, 2), {115.5, 549.5}),
            sprite(5, "toilet paper", {"toiletpaper_animated.png", 199, 230, 23, 995, 1150},
                   frames(1, 23, 1500, 2), {134, 428}),
            sprite(6, "towel", {"towel_animated.png", 223, 255, 25, 1115, 1275},
                   frames(1, 25, 2000, 2), {387, 103}),
        }},
        .drawingOrder = {Layer::RightPage, Layer::Controls, Layer::Stills},
    };
    return def;
}

}  // namespace lv
