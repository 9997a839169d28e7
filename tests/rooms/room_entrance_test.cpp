/*
 * Runs the app on a simulated clock and checks what a room shows while it comes in: where elements
 * stand, how opaque they are, their order from back to front, and the banner events. Each test
 * enters a room on a RoomApp and, where timing matters, steps the clock forward and reads elements
 * at chosen times. The room is created at clock time 0, so the times in the tables are
 * milliseconds from its creation.
 */
#include <gtest/gtest.h>

#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

// One expected state. A negative x or y means that coordinate is not checked in this row, so a
// table can give it once and then follow the alpha alone.
struct Seen {
    double t;
    const char* selector;
    double x, y, alpha;
};

// Advances to each row's time and compares. Times must not decrease, since advanceTo moves the
// clock by t minus now; rows with equal times read the same instant.
void expectSeen(RoomApp& app, const std::vector<Seen>& rows) {
    for (const Seen& s : rows) {
        app.advanceTo(s.t);
        const Json e = app.element(s.selector);
        SCOPED_TRACE(std::string(s.selector) + " at " + std::to_string(s.t));
        // The default of -1 lies outside the range of alpha, so an element without the field fails
        // instead of passing as transparent.
        EXPECT_NEAR(e.value("alpha", -1.0), s.alpha, 0.011);
        if (s.x >= 0) {
            EXPECT_NEAR(e.value("x", -1.0), s.x, 0.011);
        }
        if (s.y >= 0) {
            EXPECT_NEAR(e.value("y", -1.0), s.y, 0.011);
        }
    }
}

TEST(RoomEntrance, EverythingComesInOnTime) {
    RoomAssets assets;
    RoomApp app(assets);
    ASSERT_EQ(app.enter("Living Hall"), 0);
    const double any = -1;
    // Button 1 slides in a straight line from 1280 at 2000 ms to 650.24 at 2400 ms, so halfway it
    // has gone 314.88 and stands at 965.12 with alpha 0.5. Button 3 follows 100 ms later and moves
    // in y as well, from 341.33 to 403.1, passing 372.215. Word labels fade from 2000 to 2500 ms,
    // which gives 0.5 at 2250.
    expectSeen(app, {
                        {0, "languageButton", 645.12, 41, 1},  // there and usable at once
                        {0, "menuButton", 890.88, 34, 0},
                        {500, "menuButton", any, any, 0},
                        {750, "menuButton", any, any, 0.5},
                        {1000, "menuButton", any, any, 1},
                        {1000, "Living Hall/big_picture.png", 256, 384, 0},
                        {1250, "Living Hall/big_picture.png", any, any, 0.5},
                        {1250, "rightpage.png", 768, 384, 0.5},
                        {1250, "binder.png", 506, 384, 0.5},
                        {1250, "Living Hall/normalSofa.png", 202, 480, 0.5},
                        {1500, "Living Hall/normalCurtain.png", 256, 147, 1},
                        {2000, "objectButton1", 1280, 165.16, 0},
                        {2000, "wordLabel1", 640, 262.56, 0},
                        {2100, "objectButton3", 1280, 341.33, 0},
                        {2200, "objectButton1", 965.12, 165.16, 0.5},
                        {2250, "objectButton6", 1792, 640, 0},
                        {2250, "wordLabel4", 896, 496.12, 0.5},
                        {2300, "objectButton3", 965.12, 372.215, 0.5},
                        {2400, "objectButton1", 650.24, 165.16, 1},
                        {2450, "objectButton6", 1344, 640, 0.5},
                        {2500, "objectButton3", 650.24, 403.1, 1},
                        {2500, "wordLabel6", 896, 727.04, 1},
                        {2650, "objectButton6", 896, 640, 1},
                        {2650, "objectButton2", 896, 165.16, 1},
                    });
    const Json label = app.element("wordLabel2");
    EXPECT_EQ(label["text"], "Cabinet");
    EXPECT_EQ(label["size"], 32);
    EXPECT_EQ(label["color"], Json::parse("[0,0,0,255]"));
    const Json button = app.element("objectButton2");
    EXPECT_EQ(button["image"], "Living Hall/icon_cabinet.png");
    EXPECT_EQ(button["w"], 128);
    const Json language = app.element("languageButton");
    EXPECT_EQ(language["label"], "English");
    EXPECT_EQ(language["size"], 22);
    EXPECT_EQ(language["w"], 195.6);
    EXPECT_EQ(app.element("menuButton")["label"], "Menu");
    // The closing 3 is the language index for English, not a scene number; after a change to Malay
    // the line ends in 4.
    EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE3"));
}

TEST(RoomEntrance, TheKitchenStoveComesInLast) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Kitchen");
    const double any = -1;
    // The spoon fades from 1000 to 1500 ms, so at 1200 it is 200/500 = 0.4 opaque. The stove takes
    // the same 500 ms but from 1200 on: 300/500 = 0.6 at 1500 and full at 1700.
    expectSeen(app, {
                        {1200, "Kitchen/normalSpoon.png", any, any, 0.4},
                        {1200, "Kitchen/normalStove.png", 422, 204, 0},
                        {1500, "Kitchen/normalKettle.png", any, any, 1},
                        {1500, "Kitchen/normalStove.png", any, any, 0.6},
                        {1700, "Kitchen/normalStove.png", any, any, 1},
                    });
}

TEST(RoomEntrance, PatternPictureFadesInAndOverlayStaysTransparent) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Bedroom");
    const double any = -1;
    // The overlay's place, 250.5 and 530, comes from the bed's item in the word list. It is still
    // at alpha 0 long after the pictures are in, because a tap is what makes it blink.
    expectSeen(app, {
                        {1000, "Bedroom/blanket_pattern2.png", 290, 586, 0},
                        {1250, "Bedroom/blanket_pattern2.png", any, any, 0.5},
                        {1500, "Bedroom/blanket_pattern2.png", any, any, 1},
                        {3000, "overlay", 250.5, 530, 0},
                    });
    const Json overlay = app.element("overlay");
    EXPECT_EQ(overlay["image"], "Bedroom/overlay_bed.png");
    EXPECT_EQ(overlay["w"], 390.5);
    EXPECT_EQ(overlay["h"], 464);
}

TEST(RoomEntrance, NoObjectCanBeTappedInTheFirstTwoSeconds) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Bathroom");
    // The first button starts to move at 2000 ms, so 1999 is the last whole millisecond before
    // that.
    for (double t : {0.0, 1000.0, 1999.0}) {
        app.advanceTo(t);
        for (int p = 1; p <= 6; ++p) app.tapObject(p);
    }
    EXPECT_TRUE(app.soundFiles().empty());
    EXPECT_FALSE(app.element("objectButton1")["tint"] == Json::parse("[255,255,255,255]"));
}

// The run of controls that appears unbroken in the drawing order of the five rooms; the tables
// below add what differs around it.
std::vector<std::string> controls() {
    std::vector<std::string> out;
    // Each button is followed by its word label.
    for (int p = 1; p <= 6; ++p) {
        out.push_back("objectButton" + std::to_string(p));
        out.push_back("wordLabel" + std::to_string(p));
    }
    out.push_back("menuButton");
    out.push_back("languageButton");
    return out;
}

std::vector<std::string> join(std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(RoomEntrance, DrawingOrderOfEachRoom) {
    RoomAssets assets;
    const std::vector<std::pair<std::string, std::vector<std::string>>> rooms = {
        {"Living Hall", join({{"Living Hall/big_picture.png", "Living Hall/normalLamp.png",
                               "Living Hall/normalTelephone.png", "Living Hall/normalSofa.png",
                               "Living Hall/normalCurtain.png", "rightpage.png"},
                              controls(),
                              {"binder.png"}})},
        {"Bedroom",
         join({{"Bedroom/big_picture.png", "rightpage.png", "Bedroom/overlay_bed.png",
                "Bedroom/normalFan.png", "Bedroom/normalPillow.png", "Bedroom/normalBolster.png"},
               controls(),
               {"Bedroom/blanket_pattern2.png", "binder.png"}})},
        {"Bathroom", join({{"Bathroom/big_picture.png", "rightpage.png"},
                           controls(),
                           {"Bathroom/normalShampoo.png", "Bathroom/normalToiletPaper.png",
                            "Bathroom/normalToilet.png", "Bathroom/normalPail.png",
                            "Bathroom/normalTowel.png", "binder.png"}})},
        {"Kitchen", join({{"Kitchen/big_picture.png", "rightpage.png", "Kitchen/normalSpoon.png",
                           "Kitchen/normalFork.png", "Kitchen/normalKnife.png",
                           "Kitchen/normalKettle.png", "Kitchen/normalStove.png"},
                          controls(),
                          {"binder.png"}})},
        {"Garden", join({{"Garden/big_picture.png", "rightpage.png", "Garden/overlay_grass.png",
                          "Garden/normalFlowers.png"},
                         controls(),
                         {"Garden/house_pattern2.png", "binder.png"}})},
    };
    for (const auto& [room, order] : rooms) {
        RoomApp app(assets);
        app.enter(room);
        // Elements still at alpha 0 are in the dump as well, so the order can be checked right
        // after entering. The background has neither id nor picture and drawn() leaves it out,
        // which is why it is read from the dump.
        EXPECT_EQ(app.drawn(), order) << room;
        // The background is a white page under everything.
        const Json first = app.dump()["elements"][0];
        EXPECT_EQ(first["kind"], "rect") << room;
        EXPECT_EQ(first["color"], Json::parse("[255,255,255,255]")) << room;
        EXPECT_EQ(first["w"], 1024) << room;
    }
}

TEST(RoomEntrance, BannerStartsAndShowsAndTheMenuButtonHidesIt) {
    RoomAssets assets;
    RoomApp app(assets);
    app.enter("Garden");
    auto banner = app.events("banner");
    ASSERT_EQ(banner.size(), 2u);
    EXPECT_EQ(banner[0]["action"], "start");
    EXPECT_EQ(banner[1]["action"], "show");
    EXPECT_EQ(banner[1]["x"], 256);
    EXPECT_EQ(banner[1]["y"], 20);
    EXPECT_EQ(banner[1]["w"], 300);
    EXPECT_EQ(banner[1]["h"], 40);

    // The menu button is fully opaque from 1000 ms on. The takeNew call then discards the records
    // so far, so the next one gives just what the tap causes.
    app.advanceTo(1200);
    app.takeNew();
    app.tapOn("menuButton");
    std::vector<std::string> seen;
    for (const auto& l : app.takeNew()) {
        if (l.value("event", "") == "banner")
            seen.push_back("banner " + l["action"].get<std::string>());
        if (l.value("event", "") == "scene")
            seen.push_back("scene " + l["name"].get<std::string>());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"banner hide", "scene menu"}));
    app.advance(600);
    EXPECT_EQ(app.scene(), "menu");
}

}  // namespace
}  // namespace lv::test
