/*
 * Holds the expected facts about the rooms: each animated object with its sheet, frame order,
 * timing and place, and the order in which rooms unlock one another. The small list helpers spell
 * out frame orders while the sprite table is built on its first use; later calls return the same
 * table by reference. The room order in roomNames() is shared with unlocks(), which pairs rooms
 * and labels by index.
 */
#pragma once

#include <string>
#include <vector>

namespace lv::test::e2e {

// One sprite object of a room, as the room's own table gives it.
struct SpriteRow {
    std::string room;
    // Counts within the room and need not be consecutive: Bedroom has no row for 1 and 2, Garden
    // none for 2 and 4.
    int position;
    std::string sheet;        // in the room folder
    std::string stillHidden;  // the still picture a tap hides, or empty
    std::vector<int> order;   // frame order of one pass
    // Length of one whole pass of order, not of a frame: the sofa's 1000 over five entries comes
    // to 200 ms each if shared evenly.
    double passMs;
    int passes;
    double x, y;
};

// Both ends are included, so range(1, 5) gives five frames; a from above to gives an empty list.
inline std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

// Strings the parts together in the given order: join({{1, 2}, repeat(3, 5), {4, 5}}) yields 1 2 3
// 3 3 3 3 4 5, nine entries.
inline std::vector<int> join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

inline std::vector<int> repeat(int frame, int times) {
    // Round brackets matter: braces would build the two-entry list of times and frame instead of
    // that many copies.
    return std::vector<int>(times, frame);
}

inline const std::vector<SpriteRow>& spriteRows() {
    static const std::vector<SpriteRow> rows = {
        {"Living Hall", 1, "sofa_animated.png", "normalSofa.png", range(1, 5), 1000, 2, 204, 464},
        {"Living Hall", 2, "cabinet_animated.png", "", join({{1, 2}, repeat(3, 5), {4, 5}}), 1800,
         2, 440.5, 307.5},
        {"Living Hall", 3, "curtain_animated.png", "normalCurtain.png",
         join({{1, 2, 3, 4}, repeat(5, 5), {6, 7, 8}, repeat(9, 5)}), 3400, 2, 250.5, 144.5},
        {"Living Hall", 4, "lamp_animated.png", "", join({{1, 2, 3}, repeat(4, 5), {5}}), 1800, 2,
         463, 155},
        {"Living Hall", 5, "telephone_animated.png", "normalTelephone.png", range(1, 12), 1200, 2,
         76, 344},
        {"Living Hall", 6, "television_animated.png", "", range(1, 15), 1500, 2, 427.5, 467},
        {"Bedroom", 3, "bolster_animated.png", "normalBolster.png", range(1, 15), 3000, 2, 366.5,
         503},
        {"Bedroom", 4, "fan_animated.png", "normalFan.png", {1, 2, 3, 4}, 1200, 3, 321, 121},
        {"Bedroom", 5, "pillow_animated.png", "normalPillow.png", range(1, 8), 1600, 2, 394, 390},
        {"Bedroom", 6, "table_animated.png", "", join({{1, 2}, repeat(3, 10), {4, 5}}), 2800, 2,
         123.5, 414},
        {"Bathroom", 1, "pailAnimation.png", "normalPail.png", range(1, 18), 2000, 2, 456, 582},
        {"Bathroom", 2, "shampoo_animated.png", "normalShampoo.png", range(1, 16), 1500, 2, 40,
         238},
        {"Bathroom", 3, "sink-animated.png", "", range(1, 19), 1800, 2, 393, 287},
        {"Bathroom", 4, "toilet_animated.png", "normalToilet.png", range(1, 9), 1500, 2, 115.5,
         549.5},
        {"Bathroom", 5, "toiletpaper_animated.png", "normalToiletPaper.png", range(1, 23), 1500, 2,
         134, 428},
        {"Bathroom", 6, "towel_animated.png", "normalTowel.png", range(1, 25), 2000, 2, 387, 103},
        {"Kitchen", 1, "stove_animated.png", "", range(1, 13), 2600, 2, 431, 184},
        {"Kitchen", 2, "fork_animated.png", "normalFork.png", range(1, 31), 2300, 2, 268, 652},
        {"Kitchen", 3, "kettle_animated.png", "normalKettle.png", range(1, 6), 600, 2, 404, 144},
        {"Kitchen", 4, "knife_animated.png", "normalKnife.png", range(1, 21), 1400, 2, 344, 693},
        {"Kitchen", 5, "oven_animated.png", "", range(1, 16), 1800, 2, 386, 282},
        {"Kitchen", 6, "spoon_animated.png", "normalSpoon.png", range(1, 23), 2300, 2, 260, 672},
        {"Garden", 1, "drain_animated.png", "", range(1, 25), 2500, 2, 186.5, 415},
        {"Garden", 3, "flowers_animated.png", "normalFlowers.png",
         join({{1, 2, 3}, repeat(4, 5), range(5, 19)}), 4600, 2, 95.5, 458.5},
        {"Garden", 5, "letterbox_animated.png", "", range(1, 30), 3000, 2, 182, 592},
        {"Garden", 6, "tree_animated.png", "", range(1, 15), 3000, 2, 98.5, 232},
    };
    return rows;
}

inline const std::vector<std::string>& roomNames() {
    static const std::vector<std::string> rooms = {"Living Hall", "Bedroom", "Bathroom", "Kitchen",
                                                   "Garden"};
    return rooms;
}

// The menu label of a room and of the button it unlocks.
inline std::string menuLabel(const std::string& room) {
    return room == "Living Hall" ? "Living Room" : room;
}
inline std::string unlocks(const std::string& room) {
    static const std::vector<std::string> next = {"Bedroom", "Bathroom", "Kitchen", "Garden",
                                                  "Quiz"};
    // The two lists must stay the same length and order: index 2 is Bathroom in one and Kitchen,
    // the button it opens, in the other. An unknown room gives an empty string.
    for (std::size_t i = 0; i < roomNames().size(); ++i) {
        if (roomNames()[i] == room) return next[i];
    }
    return "";
}

}  // namespace lv::test::e2e
