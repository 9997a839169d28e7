// Muting reaches the sound service: muted events are marked, music muted while it plays says so,
// and a run muted from the command line stays muted whatever the grown-ups choose.
#include "scenes/common/muting.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/engine/timeline.h"
#include "platform/headless/headless_services.h"

namespace lv {
namespace {

// Events are written as JSON lines into an in-memory stream, which the tests read back. The
// members are built in the order declared, and each takes the ones before it: recorder needs clock
// and recorded, sound needs recorder, and muting needs sound.
class MutingTest : public ::testing::Test {
  protected:
    // Emptying the stream after reading means a call returns only the events recorded since the
    // previous call.
    std::vector<nlohmann::json> lines() {
        std::vector<nlohmann::json> out;
        std::istringstream in(recorded.str());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        recorded.str("");
        return out;
    }
    Timeline clock;
    std::ostringstream recorded;
    Recorder recorder{clock, recorded};
    RecordedSound sound{recorder};
    Muting muting{sound};
    const MusicSpec music{.file = "bgmusic.mp3", .volume = 0.6, .fadeInMs = 5000};
};

TEST_F(MutingTest, MutedEventsAreMarkedAndMusicSaysWhenItsStateChanges) {
    muting.follow({.music = false});
    sound.playMusic(music);
    sound.play("Sound/enterMenu.mp3");
    auto out = lines();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["muted"], true);
    EXPECT_EQ(out[0]["file"], "bgmusic.mp3");
    EXPECT_FALSE(out[1].contains("muted"));

    // Music is left at its default here, which is on, so this call alone writes a music line
    // without the mark. The sound played next is the marked one.
    muting.follow({.sounds = false});
    sound.play("Sound/enterMenu.mp3");
    out = lines();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["event"], "music");
    EXPECT_FALSE(out[0].contains("muted"));
    EXPECT_EQ(out[1]["event"], "sound");
    EXPECT_EQ(out[1]["muted"], true);

    muting.follow({.sounds = false});  // no change: nothing to say
    EXPECT_TRUE(lines().empty());
}

TEST_F(MutingTest, ARunMutedFromTheCommandLineStaysMuted) {
    muting.muteThisRun();
    // An empty choice asks for the defaults, and line by line the events must still come out
    // marked.
    muting.follow({});
    sound.playMusic(music);
    sound.play("Living Hall/Sofa-en.mp3");
    muting.follow({.music = true, .sounds = true});
    const auto out = lines();
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]["muted"], true);
    EXPECT_EQ(out[1]["muted"], true);
}

TEST_F(MutingTest, MutingBeforeAnyMusicPrintsNothing) {
    muting.follow({.music = false, .sounds = false});
    EXPECT_TRUE(lines().empty());
}

}  // namespace
}  // namespace lv
