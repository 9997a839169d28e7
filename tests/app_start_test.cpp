/*
 * Constructs the test application and reads back the lines it logged, checking first the order of
 * the events and then the fields of each one.
 */
#include <gtest/gtest.h>

#include "tests/support/test_app.h"

namespace lv::test {

// Start-up runs at time 0 in a fixed order: status bar, music, menu, idle timer.
TEST(AppStart, StartsInOrderAtTimeZero) {
    TestApp app;
    const auto& lines = app.lines();
    std::vector<std::string> events;
    for (const auto& l : lines) {
        EXPECT_EQ(l["t"], 0);
        // Lines without an event must still be at time 0 but do not count towards the order.
        if (l.contains("event")) events.push_back(l["event"]);
    }
    // Stops the test on a mismatch, since the checks below index the first entry of each event.
    ASSERT_EQ(events, (std::vector<std::string>{"statusBar", "music", "scene", "idleTimer"}));
    EXPECT_EQ(app.events("statusBar")[0]["hidden"], true);
    const auto music = app.events("music")[0];
    EXPECT_EQ(music["file"], "bgmusic.mp3");
    EXPECT_EQ(music["channel"], 1);
    EXPECT_EQ(music["volume"], 0.6);
    EXPECT_EQ(music["loops"], -1);
    EXPECT_EQ(music["fadeIn"], 5000);
    EXPECT_EQ(app.events("scene")[0]["name"], "menu");
    EXPECT_EQ(app.events("idleTimer")[0]["enabled"], false);
}

}  // namespace lv::test
