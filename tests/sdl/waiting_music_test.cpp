// Music asked for before the page has its file starts when the file arrives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/common/waiting_music.h"
#include "tests/support/test_app.h"

namespace lv {
namespace {

// Puts a recording sound behind the waiting music and checks which requests get through and when.
// Music goes on only if its file is in the root folder; otherwise the request waits and
// assetsArrived() looks again. A sound effect goes straight through, file or not. The tests read
// only the two lists, and the empty overrides just complete the interface.
struct SoundLog : Sound {
    std::vector<MusicSpec> music;
    std::vector<std::string> sounds;
    void playMusic(const MusicSpec& m) override { music.push_back(m); }
    void play(const std::string& file) override { sounds.push_back(file); }
    void speak(const std::string&) override {}
    void stopSpeaking() override {}
    double lengthMs(const std::string&) override { return 0; }
    void setMusicMuted(bool) override {}
    void setSoundsMuted(bool) override {}
};

TEST(WaitingMusic, StartsOnceItsFileArrivesWithTheFadeItWasAskedWith) {
    test::TempDir root;
    SoundLog log;
    WaitingMusic sound(log, root.path());
    sound.playMusic({.file = "bgmusic.mp3", .volume = 0.6, .fadeInMs = 5000});
    sound.play("Sound/enterMenu.mp3");
    sound.assetsArrived();  // something else came
    EXPECT_TRUE(log.music.empty());
    EXPECT_EQ(log.sounds, std::vector<std::string>{"Sound/enterMenu.mp3"});

    // The temporary stream closes at the end of this statement, so the file is complete before the
    // arrival is told.
    std::ofstream(std::filesystem::path(root.path()) / "bgmusic.mp3") << "mp3";
    sound.assetsArrived();
    // A second arrival must not start the music again: the list stays at one.
    sound.assetsArrived();
    ASSERT_EQ(log.music.size(), 1u);
    EXPECT_EQ(log.music[0].file, "bgmusic.mp3");
    EXPECT_DOUBLE_EQ(log.music[0].volume, 0.6);
    EXPECT_DOUBLE_EQ(log.music[0].fadeInMs, 5000);

    // Music whose file is here plays at once.
    sound.playMusic({.file = "bgmusic.mp3"});
    EXPECT_EQ(log.music.size(), 2u);
}

TEST(WaitingMusic, ALaterRequestReplacesTheWaitingOne) {
    test::TempDir root;
    SoundLog log;
    WaitingMusic sound(log, root.path());
    sound.playMusic({.file = "first.mp3"});
    sound.playMusic({.file = "second.mp3"});
    // Only the replaced request's file comes; second.mp3 is still missing, so nothing starts.
    std::ofstream(std::filesystem::path(root.path()) / "first.mp3") << "mp3";
    sound.assetsArrived();
    EXPECT_TRUE(log.music.empty());
}

}  // namespace
}  // namespace lv
