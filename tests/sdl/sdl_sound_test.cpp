// The mixer backend on SDL's dummy audio device: which files it opens.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <mutex>
#include <vector>

#include "platform/common/diagnostics.h"
#include "platform/sdl/sound/sdl_sound.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

// A short, silent, valid WAV file: 16-bit mono samples at 22050 Hz.
void writeWav(const std::string& file) {
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::ofstream out(file, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    const auto u16 = [&](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xFF));
        out.put(static_cast<char>(v >> 8));
    };
    const std::uint32_t samples = 2205;
    out << "RIFF";
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(22050);
    u32(22050 * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
}

bool toldAbout(const test::ConsoleLines& console, const std::string& part) {
    for (const auto& line : console.lines) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// A sound whose path leads out of the asset folder is not opened, even where the file is there;
// it is told once, and sounds inside the folder still play.
TEST(SdlSound, PathsOutOfTheAssetsAreNotOpened) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    test::ScratchDir assets("sound-assets");
    test::ScratchDir outside("sound-outside");
    writeWav(assets.file("Kitchen/Pot-en.wav"));
    writeWav(outside.file("word-en.wav"));
    test::ConsoleLines console;
    Diagnostics diagnostics(&console);
    SdlSound sound(assets.path(), diagnostics);
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        GTEST_SKIP() << "no audio device, not even SDL's dummy one";
    }

    sound.play("Kitchen/Pot-en.wav");
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();

    const std::string name = std::filesystem::path(outside.path()).filename().string();
    for (const std::string& path :
         {"Kitchen/../../" + name + "/word-en.wav", outside.file("word-en.wav")}) {
        sound.play(path);
        sound.play(path);
        EXPECT_TRUE(
            toldAbout(console, path + ": not played: the path leads out of the asset folder"))
            << path;
    }
    EXPECT_EQ(console.lines.size(), 2u);
    sound.playMusic({.file = "../" + name + "/word-en.wav", .loops = 0});
    EXPECT_EQ(console.lines.size(), 3u);
}

// Sounds named ahead are ready when played; one that cannot be loaded (here: missing; SDL_mixer
// itself leaks a little on a file it cannot read) is told once, when it is played, as one not
// named ahead is.
TEST(SdlSound, PreloadedSoundsPlayAndBadOnesAreToldOnce) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    test::ScratchDir assets("sound-preload");
    writeWav(assets.file("Kitchen/Pot-en.wav"));
    test::ConsoleLines console;
    Diagnostics diagnostics(&console);
    SdlSound sound(assets.path(), diagnostics);
    if (!sound.open()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";

    for (const char* path : {"Kitchen/Pot-en.wav", "Kitchen/Missing-en.wav", "../outside.wav"}) {
        sound.preload(path);
        sound.preload(path);
    }
    EXPECT_TRUE(console.lines.empty()) << "nothing is told before it is played";
    sound.play("Kitchen/Pot-en.wav");
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
    for (int i = 0; i < 2; ++i) {
        sound.play("Kitchen/Missing-en.wav");
        sound.play("../outside.wav");
    }
    ASSERT_EQ(console.lines.size(), 2u);
    EXPECT_TRUE(toldAbout(console, "Missing-en.wav: cannot be played"));
    EXPECT_TRUE(toldAbout(console, "../outside.wav: not played"));
}

// A device brought up late still plays the music asked for before, and the sounds named; also
// when the mixer loads on a thread and the device comes up in what that thread posts back.
TEST(SdlSound, MusicAskedForBeforeALateStartPlaysOnceStarted) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    for (const bool threaded : {false, true}) {
        SCOPED_TRACE(threaded ? "mixer loaded on a thread" : "mixer loaded at start()");
        test::ScratchDir assets("sound-late");
        writeWav(assets.file("music.wav"));
        writeWav(assets.file("click.wav"));
        test::ConsoleLines console;
        Diagnostics diagnostics(&console);
        SdlSound sound(assets.path(), diagnostics, SdlSound::Start::Deferred);
        sound.playMusic({.file = "music.wav", .loops = -1});
        sound.preload("click.wav");
        EXPECT_FALSE(sound.open()) << "nothing is opened before start()";
        if (threaded) {
            std::promise<std::function<void()>> posted;
            sound.start([&posted](std::function<void()> work) { posted.set_value(work); });
            sound.playMusic({.file = "music.wav", .loops = -1});  // still waiting
            EXPECT_FALSE(sound.open());
            auto bringUp = posted.get_future().get();
            EXPECT_FALSE(sound.open()) << "the device comes up on the thread that runs the post";
            bringUp();
        } else {
            sound.start();
        }
        if (!sound.open()) GTEST_SKIP() << "no audio device, not even SDL's dummy one";
        EXPECT_EQ(Mix_PlayingMusic(), 1);
        sound.play("click.wav");
        EXPECT_TRUE(console.lines.empty()) << console.lines.front();
        sound.start();  // once only
        EXPECT_EQ(Mix_PlayingMusic(), 1);
    }
}

// Quitting right after the first frame: a sound that goes while its mixer still loads waits
// for the loader, and what the loader posted is left for its owner to drop unrun.
TEST(SdlSound, GoingWhileTheMixerLoadsWaitsForTheLoader) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    test::ScratchDir assets("sound-quit");
    test::ConsoleLines console;
    Diagnostics diagnostics(&console);
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
    {
        SdlSound sound(assets.path(), diagnostics, SdlSound::Start::Deferred);
        sound.start([&](std::function<void()> work) {
            std::lock_guard lock(mutex);
            posted.push_back(std::move(work));
        });
    }
    std::lock_guard lock(mutex);
    EXPECT_EQ(posted.size(), 1u) << "the loader ended before the sound, having posted once";
    EXPECT_TRUE(console.lines.empty());
}

}  // namespace
}  // namespace lv
