// How the window was last left, kept between runs in the state folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/common/screen_memory.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

TEST(ScreenMemory, KeepsTheLastSwitchAndIgnoresWhatItDoesNotKnow) {
    test::ScratchDir dir("screen-memory");
    const std::string state = dir.file("state/lumavoc");
    EXPECT_FALSE(rememberedScreen(state)) << "a first run has nothing kept";
    ASSERT_TRUE(rememberScreen(state, Screen::Full)) << "the folder is made as needed";
    EXPECT_EQ(rememberedScreen(state), Screen::Full);
    ASSERT_TRUE(rememberScreen(state, Screen::Windowed));
    EXPECT_EQ(rememberedScreen(state), Screen::Windowed);
    EXPECT_FALSE(std::filesystem::exists(state + "/screen.part"));

    for (const char* text : {"", "fullscreen\n", "1\n", "\x01\x02"}) {
        SCOPED_TRACE(text);
        std::ofstream(state + "/screen") << text;
        EXPECT_FALSE(rememberedScreen(state));
    }
    EXPECT_FALSE(rememberedScreen(""));
    EXPECT_FALSE(rememberScreen("", Screen::Full)) << "no state folder, nothing kept";
    // A state "folder" that is a file cannot keep anything, and says so.
    std::ofstream(dir.file("plain")) << "x";
    EXPECT_FALSE(rememberScreen(dir.file("plain"), Screen::Full));
}

}  // namespace
}  // namespace lv
