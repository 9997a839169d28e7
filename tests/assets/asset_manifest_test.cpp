// The shipped assets hold every picture and sound the code names, at the size it is drawn.
#include "app/asset_manifest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "tests/support/console_lines.h"

namespace lv {
namespace {

const std::string kAssets = LUMAVOC_SOURCE_DIR "/assets";

struct PixelSize {
    int w = 0;
    int h = 0;
    bool operator==(const PixelSize&) const = default;
};

// Width and height from a PNG's header chunk.
std::optional<PixelSize> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (!std::equal(kSignature, kSignature + 8, header)) return std::nullopt;
    auto be32 = [&](int at) {
        return int(std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
                   std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]));
    };
    return PixelSize{be32(16), be32(20)};
}

// Half a point rounds up: 185.33 x 74.7 is made at 185 x 75.
int pixels(double canvas) {
    return static_cast<int>(std::floor(canvas + 0.5));
}

std::string doubleName(const std::string& path) {
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + "@2x" + path.substr(dot);
}

class AssetManifestTest : public ::testing::Test {
  protected:
    test::ConsoleLines console;
    AssetManifest manifest = buildAssetManifest(kAssets, &console);
};

TEST_F(AssetManifestTest, EveryDataFileReads) {
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
    EXPECT_EQ(manifest.dataFiles.size(), 10u);  // five word lists, five quiz sets
}

TEST_F(AssetManifestTest, EveryPictureShipsAtItsSize) {
    ASSERT_GT(manifest.pictures.size(), 150u);
    std::set<std::string> seen;
    for (const auto& p : manifest.pictures) {
        if (!seen.insert(p.path).second) continue;
        const PixelSize want{pixels(p.size.w), pixels(p.size.h)};
        const auto got = pngSize(kAssets + "/" + p.path);
        ASSERT_TRUE(got) << p.path << " is missing or not a PNG";
        EXPECT_EQ(*got, want) << p.path << " is " << got->w << " x " << got->h;
        if (p.doubleSize) {
            const auto twice = pngSize(kAssets + "/" + doubleName(p.path));
            ASSERT_TRUE(twice) << doubleName(p.path) << " is missing";
            EXPECT_EQ(*twice, (PixelSize{2 * want.w, 2 * want.h})) << doubleName(p.path);
        }
    }
}

TEST_F(AssetManifestTest, EverySoundShips) {
    // Three voices for each of the thirty objects, the music and two cues, and the spoken
    // prompts in three languages: two tutorials and the 17 questions the shipped sets ask.
    EXPECT_EQ(manifest.sounds.size(), 5u * 6u * 3u + 3u + (2u + 17u) * 3u);
    for (const auto& s : manifest.sounds) {
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets + "/" + s)) << s;
        EXPECT_GT(std::filesystem::file_size(kAssets + "/" + s), 500u) << s;
    }
}

}  // namespace
}  // namespace lv
