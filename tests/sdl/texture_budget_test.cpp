// The picture textures stay within their budget: the least recently drawn go first, and
// nothing drawn in the frame just ended goes, whatever the budget.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/common/diagnostics.h"
#include "platform/sdl/renderer/image_cache.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

// 10 x 10 pixels: 400 bytes each. The budget holds two.
constexpr std::size_t kPictureBytes = 400;
// Two pictures take 800 bytes and a third makes 1200, so the third one held is what goes over the
// budget.
constexpr std::size_t kBudget = 1000;

TEST(TextureBudget, TheLeastRecentlyDrawnGoFirstAndTheFrameJustDrawnStays) {
    test::ScratchDir dir("texture-budget");
    for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
        ASSERT_TRUE(test::writeSolidPng(dir.file(name), {10, 200, 10, 255}, 10, 10));
    }
    test::SoftwareTarget target(16, 16);
    Diagnostics diagnostics;

    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> frames;  // the pictures each frame draws
        std::set<std::string> held;                    // textures left after the last frame
    };
    // In the second case the third frame brings the total to 1200 bytes; b.png was last drawn in
    // the first frame and a.png in the second, so b.png goes. Going by load order would leave
    // b.png and c.png instead.
    const std::vector<Case> cases = {
        {"within the budget nothing goes", {{"a.png", "b.png"}, {"a.png"}}, {"a.png", "b.png"}},
        {"the one drawn longest ago goes, not the one loaded first",
         {{"a.png", "b.png"}, {"a.png"}, {"c.png"}},
         {"a.png", "c.png"}},
        {"one a frame: the oldest goes", {{"a.png"}, {"b.png"}, {"c.png"}}, {"b.png", "c.png"}},
        {"a frame larger than the budget keeps all it drew",
         {{"a.png", "b.png", "c.png", "d.png"}},
         {"a.png", "b.png", "c.png", "d.png"}},
        {"and lets the others go once it has moved on",
         {{"a.png", "b.png", "c.png"}, {"d.png", "c.png"}},
         {"c.png", "d.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageCache cache(target.renderer, diagnostics, decodeImageFile, kBudget);
        cache.setAssetsRoot(dir.path());
        for (const auto& frame : c.frames) {
            for (const auto& picture : frame) ASSERT_NE(cache.get(picture), nullptr) << picture;
            cache.endFrame();
        }
        // Asked through holds(), since get() would load a picture that was let go and hide that it
        // went.
        std::set<std::string> held;
        for (const char* name : {"a.png", "b.png", "c.png", "d.png"}) {
            if (cache.holds(name)) held.insert(name);
        }
        EXPECT_EQ(held, c.held);
        // Counted from what is held, not from the budget: the case with four pictures in one frame
        // ends at 1600 bytes.
        EXPECT_EQ(cache.bytes(), held.size() * kPictureBytes);
    }
}

TEST(TextureBudget, APictureLetGoLoadsAgainAndAMissingOneIsNotCounted) {
    test::ScratchDir dir("texture-budget-again");
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        ASSERT_TRUE(test::writeSolidPng(dir.file(name), {10, 10, 200, 255}, 10, 10));
    }
    test::SoftwareTarget target(16, 16);
    Diagnostics diagnostics;
    std::map<std::string, int> decodes;
    ImageCache cache(
        target.renderer, diagnostics,
        [&decodes](const std::string& file) {
            // Counts by bare file name, the part after the last slash. Without a slash rfind gives
            // npos, and npos + 1 wraps to 0, so the whole name is the key.
            ++decodes[file.substr(file.rfind('/') + 1)];
            return decodeImageFile(file);
        },
        kBudget);
    cache.setAssetsRoot(dir.path());
    // One picture a frame: c.png brings the total to 1200 bytes and a.png goes, then a.png is
    // decoded a second time and b.png goes, which leaves c.png and a.png at 800 bytes.
    for (const char* frame : {"a.png", "b.png", "c.png", "a.png"}) {
        ASSERT_NE(cache.get(frame), nullptr) << frame;
        EXPECT_EQ(cache.get("missing.png"), nullptr);
        cache.endFrame();
    }
    EXPECT_EQ(decodes["a.png"], 2) << "let go after two newer ones, loaded again when drawn";
    EXPECT_EQ(decodes["missing.png"], 1) << "a missing picture stays known as missing";
    EXPECT_EQ(cache.bytes(), 2 * kPictureBytes);
}

}  // namespace
}  // namespace lv
