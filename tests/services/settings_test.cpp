/*
 * Checks that a settings text overlays the built-in defaults one key at a time, and that bad input
 * costs one console line and leaves the defaults standing.
 */
#include "platform/services/settings.h"

#include <gtest/gtest.h>

#include "tests/support/console_lines.h"

#include <vector>

namespace lv {
namespace {

TEST(Settings, FileReplacesDefaultsKeyByKey) {
    test::ConsoleLines console;
    const Settings defaults;
    auto s = Settings::parse(R"({"facebookAppId": "111111111111111", "credits": 7})", &console,
                             "s.json");
    EXPECT_EQ(s.facebookAppId, "111111111111111");
    EXPECT_EQ(s.credits, defaults.credits);  // wrong type: the default stays
    EXPECT_EQ(s.graphServiceAddress, defaults.graphServiceAddress);
    // The key is searched for with its quotes in every line, so the test does not depend on the
    // rest of the wording.
    bool namedCredits = false;
    for (const auto& l : console.lines) namedCredits |= l.find("\"credits\"") != std::string::npos;
    EXPECT_TRUE(namedCredits);
}

TEST(Settings, MalformedOrMissingFileKeepsDefaults) {
    // Three ways to fail: broken syntax, valid JSON that is not an object, and no text at all.
    for (const char* text : {"{not json", "[1, 2]", ""}) {
        test::ConsoleLines console;
        auto s = Settings::parse(text, &console, "s.json");
        EXPECT_EQ(s.appStoreLink, Settings{}.appStoreLink);
        EXPECT_EQ(console.lines.size(), 1u) << text;
    }
    test::ConsoleLines console;
    auto s = Settings::load("/nonexistent/settings.json", &console);
    EXPECT_EQ(s.facebookAppId, Settings{}.facebookAppId);
    EXPECT_EQ(console.lines.size(), 1u);
}

}  // namespace
}  // namespace lv
