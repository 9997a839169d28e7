/*
 * Taps objects in rooms whose entrance is over and checks what follows: the button's wiggle and
 * tint, the sound, the object's own effect and the stored progress. An object answers with a
 * sprite, a blinking overlay or the next pattern picture, and each kind has its tests. A test
 * enters a room, advances to kReady and taps; as the first room is created at 0, timed checks then
 * run at kReady plus the time since the tap. Elements are snapshots, so they are read again after
 * each advance.
 */
#include <gtest/gtest.h>

#include "scenes/common/scene_names.h"
#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

// Every button has slid in by then.
constexpr double kReady = 2700;
// White leaves a picture's colours unchanged. The dark tint marks a button whose object has not
// been tapped while the room is unfinished.
const Json kNoTint = Json::parse("[255,255,255,255]");
const Json kNotDone = Json::parse("[80,80,80,250]");

// The default lies far from any value expected here, so a missing field fails the comparison.
double num(const Json& e, const char* key) {
    return e.value(key, -1e9);
}

TEST(RoomTap, WiggleDoneFlagTintAndWord) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Bathroom");
    app.advanceTo(kReady);
    for (int p = 1; p <= 6; ++p) {
        EXPECT_EQ(app.element("objectButton" + std::to_string(p))["tint"], kNotDone);
    }
    app.tapObject(5);
    EXPECT_EQ(app.element("objectButton5")["tint"], kNoTint);
    EXPECT_EQ(app.element("objectButton4")["tint"], kNotDone);
    EXPECT_EQ(app.soundFiles(), (std::vector<std::string>{"Bathroom/Toilet Paper-en.mp3"}));

    // The wiggle goes to -5 in 400 ms, swings between -5 and 5 in 400 ms each way and returns to 0
    // by 2000 ms. At 600 it is halfway from -5 to 5, hence 0; at 1800 it is halfway from 5 to 0,
    // hence 2.5.
    const std::pair<double, double> rotations[] = {{200, -2.5}, {400, -5},  {600, 0},
                                                   {800, 5},    {1200, -5}, {1600, 5},
                                                   {1800, 2.5}, {2000, 0},  {3000, 0}};
    for (const auto& [after, degrees] : rotations) {
        app.advanceTo(kReady + after);
        EXPECT_NEAR(num(app.element("objectButton5"), "rotation"), degrees, 0.011) << after;
    }
    // A second tap during a wiggle wiggles again; it still ends upright.
    app.tapObject(5);
    // At 900 ms the first wiggle is past its turn at 800 and still tilted, so the new one starts
    // from a button that is not upright.
    app.advance(900);
    app.tapObject(5);
    app.advance(2000);
    EXPECT_NEAR(num(app.element("objectButton5"), "rotation"), 0, 0.011);
    EXPECT_EQ(app.soundFiles().size(), 3u);
}

// Objects 1, 2, 3, 4 and 6 finish every room; object 5 is never needed.
TEST(RoomTap, CompletionNeedsAllButObjectFive) {
    RoomAssets assets;
    for (const char* room : scene::kRooms) {
        SCOPED_TRACE(room);
        {
            // Five taps that include object 5 but miss another one do not finish the room.
            for (int missing : {1, 2, 3, 4, 6}) {
                // A new app for each case, so done flags from the case before do not count.
                RoomApp app(assets);
                app.enter(room);
                app.advanceTo(kReady);
                for (int p = 1; p <= 6; ++p) {
                    if (p != missing) app.tapObject(p);
                }
                EXPECT_FALSE(app.printed("You have done this scene")) << missing;
                EXPECT_EQ(app.stored(room), 0) << missing;
            }
        }
        RoomApp app(assets);
        app.enter(room);
        app.advanceTo(kReady);
        // The order of taps does not matter: object 2 comes last here and completes the set, which
        // stores 6 for the room.
        for (int p : {6, 3, 1, 4}) app.tapObject(p);
        EXPECT_FALSE(app.printed("You have done this scene"));
        app.tapObject(2);
        EXPECT_TRUE(app.printed("You have done this scene"));
        EXPECT_EQ(app.stored(room), 6);
        // Buttons not tapped keep their tint for the rest of the visit.
        EXPECT_EQ(app.element("objectButton5")["tint"], kNotDone);

        // A finished room shows every button untinted from the start, with clear done flags:
        // one tap does not finish it again.
        app.tapOn("menuButton");
        app.advance(600);
        app.enter(room);
        app.advanceTo(app.now() + kReady);
        for (int p = 1; p <= 6; ++p) {
            EXPECT_EQ(app.element("objectButton" + std::to_string(p))["tint"], kNoTint) << p;
        }
        // Clears the records, which still hold the line from the first visit.
        app.takeNew();
        app.tapObject(1);
        for (const auto& l : app.takeNew())
            EXPECT_NE(l.value("console", ""), "You have done this scene");
        EXPECT_EQ(app.stored(room), 6);
    }
}

TEST(RoomTap, EveryPassingTestPrintsAndWritesAgain) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Kitchen");
    app.advanceTo(kReady);
    // Taps 1 to 4 are not enough. The first 6 completes the set, and the second 6 and the 5 pass
    // the test again because the flags stay set, so the line comes three times.
    for (int p : {1, 2, 3, 4, 6, 6, 5}) app.tapObject(p);
    int done = 0;
    for (const auto& line : app.console()) done += line == "You have done this scene";
    EXPECT_EQ(done, 3);
}

// One tap that plays a sprite. Frames count from 1, the times must not decrease, and place and
// size are compared exactly.
struct FrameCase {
    const char* room;
    int position;
    const char* sheet;
    double x, y, w, h;
    std::vector<std::pair<double, int>> frames;  // ms after the tap, frame shown
};

TEST(RoomTap, SpritesShowTheirFrameOrderAndHoldTheLastEntry) {
    // Many times sit on both sides of a frame change. For the Bedroom's table, entries 3 to 12
    // show frame 3, from 2 x 200 = 400 to 12 x 200 - 1 = 2399 ms. A pass lasts 14 x 200 = 2800 ms,
    // so frame 1 returns there, and after two passes, at 5600 ms, frame 5 stays.
    const FrameCase cases[] = {
        // 14 entries of 200 ms; frame 3 is held for ten of them, 2 s, in every pass.
        {"Bedroom",
         6,
         "Bedroom/table_animated.png",
         123.5,
         414,
         238,
         251,
         {{0, 1},
          {199, 1},
          {200, 2},
          {400, 3},
          {2399, 3},
          {2400, 4},
          {2600, 5},
          {2800, 1},
          {3200, 3},
          {5199, 3},
          {5200, 4},
          {5400, 5},
          {9000, 5}}},
        // Three passes of 1200 ms, then frame 4 for good.
        {"Bedroom",
         4,
         "Bedroom/fan_animated.png",
         321,
         121,
         285,
         255.5,
         {{0, 1}, {300, 2}, {900, 4}, {1200, 1}, {2400, 1}, {3599, 4}, {3600, 4}, {6000, 4}}},
        // 17 entries of 200 ms holding frames 5 and 9 for five entries each.
        {"Living Hall",
         3,
         "Living Hall/curtain_animated.png",
         250.5,
         144.5,
         418,
         279,
         {{800, 5}, {1799, 5}, {1800, 6}, {2600, 9}, {3399, 9}, {3400, 1}, {6799, 9}, {8000, 9}}},
        {"Living Hall",
         2,
         "Living Hall/cabinet_animated.png",
         440.5,
         307.5,
         150,
         243,
         {{400, 3}, {1399, 3}, {1400, 4}, {1600, 5}, {1800, 1}, {4000, 5}}},
        {"Living Hall",
         1,
         "Living Hall/sofa_animated.png",
         204,
         464,
         460,
         525.24,
         {{0, 1}, {999, 5}, {1000, 1}, {2000, 5}}},
        // 23 entries of 200 ms; frame 4 is held for one second in each pass.
        {"Garden",
         3,
         "Garden/flowers_animated.png",
         95.5,
         458.5,
         213,
         196.5,
         {{600, 4}, {1599, 4}, {1600, 5}, {4400, 19}, {4600, 1}, {9199, 19}, {12000, 19}}},
        // 25 frames 80 ms apart, twice.
        {"Bathroom",
         6,
         "Bathroom/towel_animated.png",
         387,
         103,
         223,
         255,
         {{80, 2}, {1920, 25}, {2000, 1}, {3999, 25}, {5000, 25}}},
        {"Bathroom",
         1,
         "Bathroom/pailAnimation.png",
         456,
         582,
         128.5,
         136.5,
         {{1990, 18}, {2000, 1}, {4000, 18}}},
        // The shortest: 6 frames in 600 ms, twice.
        {"Kitchen",
         3,
         "Kitchen/kettle_animated.png",
         404,
         144,
         110,
         86.5,
         {{500, 6}, {600, 1}, {1200, 6}, {3000, 6}}},
        {"Kitchen", 4, "Kitchen/knife_animated.png", 344, 693, 295, 126, {{1400, 1}, {2800, 21}}},
    };
    RoomAssets assets;
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + c.sheet);
        RoomApp app(assets);
        app.enter(c.room);
        app.advanceTo(kReady);
        app.tapObject(c.position);
        const std::string id = "objectSprite" + std::to_string(c.position);
        const Json sprite = app.element(id);
        EXPECT_EQ(sprite["kind"], "sprite");
        EXPECT_EQ(sprite["sheet"], c.sheet);
        EXPECT_EQ(num(sprite, "x"), c.x);
        EXPECT_EQ(num(sprite, "y"), c.y);
        EXPECT_EQ(num(sprite, "w"), c.w);
        EXPECT_EQ(num(sprite, "h"), c.h);
        for (const auto& [after, frame] : c.frames) {
            app.advanceTo(kReady + after);
            EXPECT_EQ(app.element(id)["frame"], frame) << after;
        }
    }
}

TEST(RoomTap, StillPicturesHiddenOrKeptAsTheTableSays) {
    struct Case {
        const char* room;
        int position;
        const char* still;
        double alphaAfter;
    };
    const Case cases[] = {
        {"Living Hall", 1, "Living Hall/normalSofa.png", 0},
        {"Living Hall", 4, "Living Hall/normalLamp.png", 1},  // the lamp plays over its picture
        {"Living Hall", 5, "Living Hall/normalTelephone.png", 0},
        {"Bathroom", 5, "Bathroom/normalToiletPaper.png", 0},
        {"Kitchen", 1, "Kitchen/normalStove.png", 1},
        {"Kitchen", 6, "Kitchen/normalSpoon.png", 0},
        {"Garden", 3, "Garden/normalFlowers.png", 0},
    };
    RoomAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " " + std::to_string(c.position));
        RoomApp app(assets);
        app.enter(c.room);
        app.advanceTo(kReady);
        app.tapObject(c.position);
        // The Garden's flowers, two passes of 4600 ms, have ended by now, so this also shows that
        // their still stays hidden after the sprite stops.
        app.advance(10000);
        EXPECT_EQ(num(app.element(c.still), "alpha"), c.alphaAfter);
        // The sprite lies in front of everything that was there before the tap.
        const auto drawn = app.drawn();
        EXPECT_EQ(drawn.back(), "objectSprite" + std::to_string(c.position));
    }
}

TEST(RoomTap, SecondTapReplacesTheSpriteAndStartsItAgain) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Bedroom");
    app.advanceTo(kReady);
    app.tapObject(6);
    // Puts object 3's sprite in front, so the next tap on 6 has something to move past.
    app.tapObject(3);
    app.advance(1000);
    EXPECT_EQ(app.element("objectSprite6")["frame"], 3);
    app.tapObject(6);
    // The new sprite takes over the id, so the old one must be gone and the count stays 1.
    EXPECT_EQ(app.count("objectSprite6"), 1);
    EXPECT_EQ(app.element("objectSprite6")["frame"], 1);
    EXPECT_EQ(app.drawn().back(), "objectSprite6");  // now in front of the bolster's sprite
    app.advance(200);
    EXPECT_EQ(app.element("objectSprite6")["frame"], 2);
    // 200 + 5400 = 5600 ms is two passes of 2800 counted from the second tap, and from then on the
    // last entry is held.
    app.advance(5400);
    EXPECT_EQ(app.element("objectSprite6")["frame"], 5);
}

TEST(RoomTap, OverlayBlinksThreeTimesAndEndsTransparent) {
    struct Case {
        const char* room;
        int position;
        const char* image;
        double x, y, size;
    };
    const Case cases[] = {{"Bedroom", 1, "Bedroom/overlay_bed.png", 250.5, 530, 390.5},
                          {"Garden", 2, "Garden/overlay_grass.png", 256, 400, 768}};
    RoomAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        RoomApp app(assets);
        app.enter(c.room);
        app.advanceTo(kReady);
        EXPECT_EQ(app.element("overlay")["tint"], kNoTint);
        app.tapObject(c.position);
        const Json overlay = app.element("overlay");
        EXPECT_EQ(overlay["image"], c.image);
        EXPECT_EQ(num(overlay, "x"), c.x);
        EXPECT_EQ(num(overlay, "y"), c.y);
        EXPECT_EQ(num(overlay, "w"), c.size);
        // The tint's own alpha of 50 keeps the overlay faint; it is apart from the alpha field,
        // which still goes up to 1.
        EXPECT_EQ(overlay["tint"], Json::parse("[255,255,255,50]"));
        EXPECT_EQ(app.count("objectSprite" + std::to_string(c.position)), 0);
        // A blink takes 1000 ms up and 1000 ms down, so three in a row end at 6000. At 5500 the
        // third is halfway down, hence 0.5.
        const std::pair<double, double> alphas[] = {{0, 0},      {500, 0.5}, {1000, 1}, {1500, 0.5},
                                                    {2000, 0},   {3000, 1},  {4000, 0}, {5000, 1},
                                                    {5500, 0.5}, {6000, 0},  {9000, 0}};
        for (const auto& [after, alpha] : alphas) {
            app.advanceTo(kReady + after);
            EXPECT_NEAR(num(app.element("overlay"), "alpha"), alpha, 0.011) << after;
        }
        EXPECT_EQ(app.element("overlay")["tint"], Json::parse("[255,255,255,50]"));
    }
}

// Gives what follows the prefix in the pattern picture's file, such as 2.png for
// Bedroom/blanket_pattern2.png. Exactly one may be there: with none it fails and gives an empty
// string, with more it fails and gives the front one.
std::string patternShown(RoomApp& app, const std::string& prefix) {
    std::string shown;
    int count = 0;
    for (const auto& name : app.drawn()) {
        if (name.rfind(prefix, 0) == 0) {
            shown = name.substr(prefix.size());
            ++count;
        }
    }
    EXPECT_EQ(count, 1) << "pattern pictures on screen";
    return shown;
}

TEST(RoomTap, PatternCyclesStartAtTwoOnEveryVisit) {
    struct Case {
        const char* room;
        int position;
        const char* prefix;
        std::vector<std::string> afterTaps;
    };
    // The first picture is 2, so the Bedroom goes on with 3, 1, 2, 3, 1. It ends on 1, so finding
    // 2 at the next visit shows that the cycle starts over rather than goes on.
    const Case cases[] = {
        {"Bedroom", 2, "Bedroom/blanket_pattern", {"3.png", "1.png", "2.png", "3.png", "1.png"}},
        {"Garden", 4, "Garden/house_pattern", {"1.png", "2.png", "1.png", "2.png"}},
    };
    RoomAssets assets;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        RoomApp app(assets);
        for (int visit = 1; visit <= 2; ++visit) {
            app.enter(c.room);
            EXPECT_EQ(patternShown(app, c.prefix), "2.png");
            // The clock keeps running between visits, so kReady counts from now.
            app.advanceTo(app.now() + kReady);
            for (const auto& expected : c.afterTaps) {
                app.tapObject(c.position);
                EXPECT_EQ(patternShown(app, c.prefix), expected);
                EXPECT_EQ(app.drawn().back(), c.prefix + expected);  // in front of everything
                // A picture changed by a tap appears at full strength, without the fade of the
                // entrance.
                EXPECT_EQ(num(app.element(c.prefix + expected), "alpha"), 1);
            }
            app.tapOn("menuButton");
            app.advance(600);
        }
    }
}

TEST(RoomTap, GardenHouseValueLines) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Garden");
    app.advanceTo(kReady);
    auto houseLines = [&] {
        std::vector<std::string> out;
        for (const auto& l : app.console()) {
            if (l.rfind("House Value", 0) == 0) out.push_back(l);
        }
        return out;
    };
    EXPECT_TRUE(houseLines().empty());  // the first picture comes without a line
    // House Value1 goes with picture 1.png and House Value0 with 2.png, in the order the cycle
    // test shows.
    for (int i = 0; i < 4; ++i) app.tapObject(4);
    EXPECT_EQ(houseLines(), (std::vector<std::string>{"House Value1", "House Value0",
                                                      "House Value1", "House Value0"}));
}

}  // namespace
}  // namespace lv::test
