// The playing length of an mp3, which tells how long a word is being spoken: it must agree
// with what a gapless decoder plays (the figures the sound generator measured with ffmpeg),
// and turn rubbish into "cannot be told" rather than a length.
#include "platform/services/mp3_length.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace lv {
namespace {

const std::string kSource = LUMAVOC_SOURCE_DIR;

// An MPEG-1 layer III frame at 44.1 kHz, 128 kbps, stereo: 417 bytes, 1152 samples.
std::string frame(const std::string& payload = {}) {
    std::string f = {'\xFF', '\xFB', '\x90', '\x00'};
    f += payload;
    f.resize(417, '\0');
    return f;
}

// The header frame lame writes first: "Info" after the side information, then its extension
// with the encoder delay and padding in 12 bits each.
std::string lameHeaderFrame(int delay, int padding) {
    std::string p(32, '\0');  // side information of a stereo MPEG-1 frame
    p += "Info";
    p += std::string("\0\0\0\x01", 4);  // flags: frame count only
    p += std::string("\0\0\0\x0a", 4);
    std::string lame = "LAME3.100";
    lame.resize(21, '\0');
    lame += static_cast<char>(delay >> 4);
    lame += static_cast<char>(((delay & 0xF) << 4) | (padding >> 8));
    lame += static_cast<char>(padding & 0xFF);
    return frame(p + lame);
}

std::string frames(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += frame();
    return out;
}

TEST(Mp3Length, CountsFramesLessWhatTheEncoderAddedAndSkipsTags) {
    const double tenFramesMs = 1000.0 * 10 * 1152 / 44100;
    std::string id3 = "ID3";
    id3 += std::string("\x04\x00\x00\x00\x00\x00\x05", 7) + "12345";
    const struct {
        const char* name;
        std::string bytes;
        double ms;
    } cases[] = {
        {"plain frames", frames(10), tenFramesMs},
        {"after an ID3 tag", id3 + frames(10), tenFramesMs},
        {"gapless header", lameHeaderFrame(576, 1000) + frames(10),
         1000.0 * (10 * 1152 - 1576) / 44100},
        {"a cut-off last frame is not played", frames(10) + frame().substr(0, 100), tenFramesMs},
    };
    for (const auto& c : cases) {
        const auto ms = mp3PlayingMs(c.bytes);
        ASSERT_TRUE(ms) << c.name;
        EXPECT_NEAR(*ms, c.ms, 1e-6) << c.name;
    }
}

TEST(Mp3Length, WhatIsNotMp3HasNoLength) {
    const std::string png = "\x89PNG\r\n\x1a\n" + std::string(600, 'x');
    for (const std::string& bytes : {std::string(), png, std::string(2000, '\xFF'),
                                     lameHeaderFrame(576, 0), frame().substr(0, 3)}) {
        EXPECT_FALSE(mp3PlayingMs(bytes));
    }
    EXPECT_FALSE(mp3FilePlayingMs(kSource + "/no such file.mp3"));
    EXPECT_EQ(soundLengthMs(kSource + "/assets", "../README.md"), 0);
    EXPECT_EQ(soundLengthMs("", "bgmusic.mp3"), 0);
}

// The generator measured every shipped sound as ffmpeg's gapless decoder plays it.
TEST(Mp3Length, AgreesWithTheMeasuredLengthOfEveryShippedSound) {
    std::ifstream table(kSource + "/tools/voices/loudness.tsv");
    ASSERT_TRUE(table);
    int checked = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("file\t", 0) == 0) continue;
        std::istringstream fields(line);
        std::string file, kind, bytes, hash, seconds;
        std::getline(fields, file, '\t');
        std::getline(fields, kind, '\t');
        std::getline(fields, bytes, '\t');
        std::getline(fields, hash, '\t');
        std::getline(fields, seconds, '\t');
        EXPECT_NEAR(soundLengthMs(kSource + "/assets", file), 1000 * std::stod(seconds), 1.0)
            << file;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace lv
