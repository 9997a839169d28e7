/*
 * Checks the pop-up that the Garden shows on the tap that completes the room. Each test enters a
 * room, waits until kReady and taps objects, then looks at the number of panels and at their place
 * in the drawing order. The pop-up has to come once per visit, and in no other room.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

constexpr double kReady = 2700;
const char* const kPanel = "SharePopup/pop_upbg.png";

// A larger index means drawn later, so nearer the front. For a missing name the failure is
// recorded and the list's length is returned.
std::ptrdiff_t placeOf(const std::vector<std::string>& drawn, const std::string& name) {
    auto it = std::find(drawn.begin(), drawn.end(), name);
    EXPECT_NE(it, drawn.end()) << name;
    return it - drawn.begin();
}

TEST(GardenPopup, ComesUpOnTheCompletingTapInFrontOfItsPicture) {
    struct Case {
        std::vector<int> before;
        int last;
        std::string picture;  // what the completing tap puts on screen
    };
    // Objects 1, 2, 3, 4 and 6 complete the room, in whatever order. Object 5 doesn't count: the
    // last row taps five different objects, 5 among them, and still has no pop-up until object 2.
    const Case cases[] = {
        {{1, 2, 3, 4}, 6, "objectSprite6"},
        {{6, 1, 2, 3}, 4, "Garden/house_pattern1.png"},
        {{1, 3, 4, 6, 5}, 2, "Garden/overlay_grass.png"},
    };
    RoomAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        RoomApp app(assets);
        app.enter("Garden");
        app.advanceTo(kReady);
        for (int p : c.before) app.tapObject(p);
        EXPECT_EQ(app.count(kPanel), 0);
        app.tapObject(c.last);
        EXPECT_EQ(app.count(kPanel), 1);
        EXPECT_EQ(app.stored("Garden"), 6);
        const auto drawn = app.drawn();
        // The overlay has its place in the drawing order; the others are new pictures.
        if (c.last != 2) {
            EXPECT_LT(placeOf(drawn, c.picture), placeOf(drawn, kPanel));
        }
    }
}

TEST(GardenPopup, OncePerVisitAndAgainOnTheNextVisit) {
    RoomAssets assets;
    RoomApp app(assets);
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        app.enter("Garden");
        // advanceTo takes an absolute time and the clock runs on between visits, so the wait is
        // added to the current time.
        app.advanceTo(app.now() + kReady);
        for (int p : {1, 2, 3, 4, 6}) app.tapObject(p);
        EXPECT_EQ(app.count(kPanel), 1);
        // The right column lies outside the panel and keeps working; no second pop-up comes.
        app.tapObject(6);
        // Object 4 shows house_pattern1.png on its first tap; this second one brings
        // house_pattern2.png, which is looked for below.
        app.tapObject(4);
        EXPECT_EQ(app.count(kPanel), 1);
        const auto drawn = app.drawn();
        // Pictures started while it is open lie in front of it.
        EXPECT_GT(placeOf(drawn, "objectSprite6"), placeOf(drawn, kPanel));
        EXPECT_GT(placeOf(drawn, "Garden/house_pattern2.png"), placeOf(drawn, kPanel));
        app.tapOn("menuButton");
        app.advance(600);
        EXPECT_EQ(app.scene(), "menu");
    }
}

TEST(GardenPopup, NoOtherRoomShowsOne) {
    RoomAssets assets;
    for (const char* room : {"Living Hall", "Bedroom", "Bathroom", "Kitchen"}) {
        RoomApp app(assets);
        app.enter(room);
        app.advanceTo(kReady);
        for (int p : {1, 2, 3, 4, 6}) app.tapObject(p);
        // Proves that the room really was completed, without which the missing panel would say
        // nothing.
        EXPECT_TRUE(app.printed("You have done this scene")) << room;
        EXPECT_EQ(app.count(kPanel), 0) << room;
    }
}

}  // namespace
}  // namespace lv::test
