/*
 * Walks scene::kRooms, looks each room up with findRoomDefinition and checks that the parts of its
 * table agree with one another. The layers in the drawing order, the tap effects and the optional
 * parts must match in number, and a sprite sheet must be large enough for the frames its sequence
 * asks for. A second test pins the column and pass counts, where one sheet differs from the
 * others. No app is started here, so a failure points at the table itself.
 */
#include "scenes/rooms/room_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/common/scene_names.h"

namespace lv {
namespace {

int countOf(const std::vector<Layer>& order, Layer layer) {
    return static_cast<int>(std::count(order.begin(), order.end(), layer));
}

int effects(const RoomDefinition& def, TapEffect effect) {
    return static_cast<int>(std::count_if(def.objects.begin(), def.objects.end(),
                                          [&](const RoomObject& o) { return o.effect == effect; }));
}

// The tables are typed in by hand: these catch a row that cannot work.
TEST(RoomDefinitions, EveryTableIsConsistent) {
    for (const char* room : scene::kRooms) {
        SCOPED_TRACE(room);
        const RoomDefinition* def = findRoomDefinition(room);
        // Stops the test here if the lookup fails, as the checks below dereference the pointer.
        ASSERT_TRUE(def);
        EXPECT_EQ(def->name, room);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::RightPage), 1);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Controls), 1);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Stills), def->stills.empty() ? 0 : 1);
        // An overlay or pattern needs both its layer and exactly one object that triggers it; a
        // room without one must have neither.
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Overlay), def->overlaySize ? 1 : 0);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Pattern), def->pattern ? 1 : 0);
        EXPECT_EQ(effects(*def, TapEffect::OverlayBlink), def->overlaySize ? 1 : 0);
        EXPECT_EQ(effects(*def, TapEffect::PatternCycle), def->pattern ? 1 : 0);
        for (std::size_t i = 0; i < def->objects.size(); ++i) {
            const RoomObject& o = def->objects[i];
            SCOPED_TRACE(o.position);
            EXPECT_EQ(o.position, static_cast<int>(i) + 1);
            if (!o.hidesStill.empty()) {
                EXPECT_TRUE(
                    std::any_of(def->stills.begin(), def->stills.end(),
                                [&](const StaticImage& s) { return s.name == o.hidesStill; }));
            }
            if (o.effect != TapEffect::Sprite) continue;
            const SpriteSheetSpec& sheet = o.sheet;
            EXPECT_FALSE(sheet.file.empty());
            // The small addend keeps a quotient that rounding left just under a whole number, such
            // as 2.9999999 for three rows, from losing a row.
            const int rows =
                static_cast<int>(std::floor(sheet.sheetHeight / sheet.frameHeight + 1e-6));
            EXPECT_LE(sheet.frameCount, sheet.columns() * rows);
            for (int f : o.sequence.frames) {
                EXPECT_GE(f, 1);
                EXPECT_LE(f, sheet.frameCount);
            }
            EXPECT_GT(o.sequence.passMs, 0);
        }
    }
    EXPECT_EQ(findRoomDefinition("Attic"), nullptr);
}

TEST(RoomDefinitions, OnlyTheFanHasFourColumnsAndThreePasses) {
    for (const char* room : scene::kRooms) {
        for (const RoomObject& o : findRoomDefinition(room)->objects) {
            if (o.effect != TapEffect::Sprite) continue;
            const bool fan = o.sheet.file == "fan_animated.png";
            EXPECT_EQ(o.sheet.columns(), fan ? 4 : 5) << o.sheet.file;
            EXPECT_EQ(o.sequence.passes, fan ? 3 : 2) << o.sheet.file;
        }
    }
}

}  // namespace
}  // namespace lv
