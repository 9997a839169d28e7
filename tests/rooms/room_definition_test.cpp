#include "scenes/rooms/room_definition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "scenes/common/scene_names.h"

namespace lv {
namespace {

int countOf(const std::vector<Layer>& order, Layer layer) {
    return static_cast<int>(std::count(order.begin(), order.end(), layer));
}

template <typename Effect>
int effects(const RoomDefinition& def) {
    return static_cast<int>(std::count_if(
        def.objects.begin(), def.objects.end(),
        [](const RoomObject& o) { return std::holds_alternative<Effect>(o.effect); }));
}

// The tables are typed in by hand: these catch a row that cannot work.
TEST(RoomDefinitions, EveryTableIsConsistent) {
    for (const char* room : scene::kRooms) {
        SCOPED_TRACE(room);
        const RoomDefinition* def = findRoomDefinition(room);
        ASSERT_TRUE(def);
        EXPECT_EQ(def->name, room);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::RightPage), 1);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Controls), 1);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Stills), def->stills.empty() ? 0 : 1);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Overlay), def->overlaySize ? 1 : 0);
        EXPECT_EQ(countOf(def->drawingOrder, Layer::Pattern), def->pattern ? 1 : 0);
        EXPECT_EQ(effects<OverlayBlink>(*def), def->overlaySize ? 1 : 0);
        EXPECT_EQ(effects<PatternStep>(*def), def->pattern ? 1 : 0);
        for (std::size_t i = 0; i < def->objects.size(); ++i) {
            const RoomObject& o = def->objects[i];
            SCOPED_TRACE(o.position);
            EXPECT_EQ(o.position, static_cast<int>(i) + 1);
            const auto* sprite = std::get_if<SpriteEffect>(&o.effect);
            if (!sprite) continue;
            if (!sprite->hidesStill.empty()) {
                EXPECT_TRUE(std::any_of(
                    def->stills.begin(), def->stills.end(),
                    [&](const StaticImage& s) { return s.name == sprite->hidesStill; }));
            }
            const SpriteSheetSpec& sheet = sprite->sheet;
            EXPECT_FALSE(sheet.file.empty());
            const int rows =
                static_cast<int>(std::floor(sheet.sheetHeight / sheet.frameHeight + 1e-6));
            EXPECT_LE(sheet.frameCount, sheet.columns() * rows);
            for (int f : sprite->sequence.frames) {
                EXPECT_GE(f, 1);
                EXPECT_LE(f, sheet.frameCount);
            }
            EXPECT_GT(sprite->sequence.passMs, 0);
        }
    }
    EXPECT_EQ(findRoomDefinition("Attic"), nullptr);
}

TEST(RoomDefinitions, OnlyTheFanHasFourColumnsAndThreePasses) {
    for (const char* room : scene::kRooms) {
        for (const RoomObject& o : findRoomDefinition(room)->objects) {
            const auto* sprite = std::get_if<SpriteEffect>(&o.effect);
            if (!sprite) continue;
            const bool fan = sprite->sheet.file == "fan_animated.png";
            EXPECT_EQ(sprite->sheet.columns(), fan ? 4 : 5) << sprite->sheet.file;
            EXPECT_EQ(sprite->sequence.passes, fan ? 3 : 2) << sprite->sheet.file;
        }
    }
}

}  // namespace
}  // namespace lv
