// The sounds' loudness as the generator measured it (tools/voices/loudness.tsv): every spoken
// word and prompt at one level, the music well under them, no long silence before a voice,
// and a table that belongs to the files shipped now, not to an older set of them.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LUMAVOC_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";

// The words' target and how far one may lie from it, in LU.
constexpr double kVoiceLufs = -16;
constexpr double kVoiceTolerance = 1;
// The music plays at this volume of its channel; at it, it lies this far under the quietest
// voice at least.
constexpr double kMusicVolume = 0.6;
constexpr double kMusicUnderVoices = 8;

struct Measured {
    std::string kind;
    std::uintmax_t bytes = 0;
    std::string sha256;
    double seconds = 0;
    double loudness = 0;
    double peak = 0;
    double leadMs = 0;
    int rate = 0;
};

std::map<std::string, Measured> readTable() {
    std::ifstream in(kSource / "tools/voices/loudness.tsv");
    std::map<std::string, Measured> table;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#' || line.rfind("file\t", 0) == 0) continue;
        std::istringstream fields(line);
        std::string file;
        Measured m;
        std::getline(fields, file, '\t');
        std::getline(fields, m.kind, '\t');
        fields >> m.bytes >> m.sha256 >> m.seconds >> m.loudness >> m.peak >> m.leadMs >> m.rate;
        EXPECT_TRUE(fields) << "unreadable line: " << line;
        table[file] = m;
    }
    return table;
}

std::string sha256Of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        char two[3];
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        hex += two;
    }
    return hex;
}

class SoundLoudness : public ::testing::Test {
  protected:
    const std::map<std::string, Measured> table = readTable();
};

TEST_F(SoundLoudness, EveryShippedSoundIsMeasuredAsItIsNow) {
    ASSERT_FALSE(table.empty());
    std::size_t shipped = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".mp3") continue;
        ++shipped;
        const std::string path = fs::relative(entry.path(), kAssets).generic_string();
        const auto row = table.find(path);
        ASSERT_NE(row, table.end())
            << path << " is not measured: run tools/voices/measure-loudness";
        EXPECT_EQ(row->second.bytes, entry.file_size()) << path << " changed since it was measured";
        EXPECT_EQ(row->second.sha256, sha256Of(entry.path()))
            << path << " changed since it was measured";
    }
    EXPECT_EQ(shipped, table.size()) << "the table names sounds that are not shipped";
}

TEST_F(SoundLoudness, VoicesLieInOneBandWithoutClippingOrALongLeadIn) {
    for (const auto& [path, m] : table) {
        if (m.kind != "word" && m.kind != "prompt") continue;
        EXPECT_NEAR(m.loudness, kVoiceLufs, kVoiceTolerance) << path;
        EXPECT_LE(m.peak, -1.0) << path;
        // About 30 ms, so that a tap is answered at once but the first sound is not cut.
        EXPECT_GE(m.leadMs, 15) << path;
        EXPECT_LE(m.leadMs, 45) << path;
    }
}

TEST_F(SoundLoudness, TheMusicAtItsVolumeLiesWellUnderTheQuietestVoice) {
    double quietest = 0;
    for (const auto& [path, m] : table) {
        if (m.kind == "word" || m.kind == "prompt") quietest = std::min(quietest, m.loudness);
    }
    ASSERT_LT(quietest, 0);
    const auto music = table.find("bgmusic.mp3");
    ASSERT_NE(music, table.end());
    const double playing = music->second.loudness + 20 * std::log10(kMusicVolume);
    EXPECT_LE(playing, quietest - kMusicUnderVoices)
        << "music at its volume " << playing << " LUFS, quietest voice " << quietest;
    // A loop of whole bars, at the rate the mixer plays, so it comes round without a seam.
    EXPECT_EQ(music->second.rate, 44100);
    EXPECT_DOUBLE_EQ(music->second.seconds, 60.0);
}

TEST_F(SoundLoudness, CuesAreNoLouderThanTheVoices) {
    for (const auto& [path, m] : table) {
        if (m.kind != "cue") continue;
        EXPECT_LE(m.loudness, kVoiceLufs + kVoiceTolerance) << path;
        EXPECT_LE(m.peak, -1.0) << path;
    }
}

}  // namespace
