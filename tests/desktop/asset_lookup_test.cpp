// How the program finds its assets: beside itself, installed or in the build tree, and only in
// a folder that holds some of the app's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/asset_root.h"
#include "platform/services/install_paths.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

TEST(AssetLookup, LooksInTheInstalledLayoutThenTheBuildTree) {
    // The order is the preference: the share folder next to bin comes first, then assets beside
    // the program.
    EXPECT_EQ(shippedDataCandidates("/opt/kids/bin", "lumavoc"),
              (std::vector<std::string>{"/opt/kids/share/lumavoc", "/opt/kids/bin/assets"}));
    EXPECT_EQ(shippedDataCandidates("", "lumavoc"), std::vector<std::string>{})
        << "a program that cannot tell where it lies looks nowhere";
    const auto here = executableDir();
    // Compares the folders themselves rather than their spelling, so a link or a trailing slash in
    // either path makes no difference.
    EXPECT_TRUE(fs::equivalent(here, LUMAVOC_BINARY_DIR)) << here;
}

TEST(AssetLookup, TakesTheFirstFolderThatHoldsAppAssets) {
    TempDir root;
    const fs::path base(root.path());
    struct Case {
        const char* what;
        std::vector<std::string> files;    // made under the folder; a trailing "/" a folder
        std::optional<std::string> entry;  // nothing: the folder itself is not made
        bool holds;
    };
    const Case cases[] = {
        {"missing", {}, std::nullopt, false},
        {"empty", {}, "", false},
        {"unrelated files", {"readme.txt", "pictures/"}, "", false},
        {"the music", {"bgmusic.mp3"}, "", true},
        {"a room folder", {"Living Hall/"}, "", true},
        {"the quiz alone", {"quiz/quiz.xml"}, "", true},
        {"the menu's folder", {"Menu/"}, "", true},
        {"a file named like a folder", {"Menu"}, "", false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets a folder named by its position: 0 is missing, 1 is empty, 3 has the
        // music, 4 a room. The checks after the loop use these numbers, so a row inserted before
        // them shifts what they mean.
        const fs::path dir = base / std::to_string(n++);
        if (c.entry) fs::create_directories(dir);
        for (const auto& f : c.files) {
            if (f.back() == '/') {
                fs::create_directories(dir / f);
            } else {
                // An output stream makes no folders: for "quiz/quiz.xml" the quiz folder has to be
                // there first.
                fs::create_directories((dir / f).parent_path());
                // The unnamed stream is closed at the end of the statement, so the file is
                // complete before the lookup. One letter will do even for quiz.xml, as a match
                // does not depend on valid contents.
                std::ofstream(dir / f) << "x";
            }
        }
        EXPECT_EQ(holdsAppAssets(dir.string()), c.holds) << c.what;
    }
    EXPECT_FALSE(holdsAppAssets(""));
    EXPECT_TRUE(holdsAppAssets(LUMAVOC_SOURCE_DIR "/assets"));

    // Folders 3 and 4 both hold assets, so this also shows that the earlier of two matches wins.
    const auto first = firstHolding(
        {(base / "1").string(), (base / "3").string(), (base / "4").string()}, holdsAppAssets);
    EXPECT_EQ(first, (base / "3").string()) << "the empty folder is passed over";
    EXPECT_EQ(firstHolding({(base / "0").string()}, holdsAppAssets), std::nullopt);
}

}  // namespace
}  // namespace lv::test
