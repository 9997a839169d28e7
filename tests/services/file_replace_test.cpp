/*
 * Runs replaceFile on a real temporary folder and reads the result back from disk. One test takes
 * it through a new file, an existing file and a symbolic link, where the link step relies on the
 * new.png written first; the other gives it targets it must refuse. Both end by listing the
 * folder, so a leftover temporary file shows up as an extra name.
 */
#include "platform/services/file_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/test_app.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// directory_iterator promises no order, so the names are sorted before they are compared with a
// fixed list.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

// A replaced file keeps its permissions, a link keeps pointing at the file it named, and no
// temporary file is left beside either.
TEST(ReplaceFile, ReplacesWholeFilesAndLeavesNothingBeside) {
    test::TempDir dir;
    const fs::path root = dir.path();
    std::string error;

    ASSERT_TRUE(replaceFile((root / "new.png").string(), "first", error)) << error;
    EXPECT_EQ(contentOf(root / "new.png"), "first");

    // The old content is longer than the new, so writing over it without truncating would leave a
    // tail.
    std::ofstream(root / "private.png") << "a much longer old content";
    fs::permissions(root / "private.png", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(replaceFile((root / "private.png").string(), "short", error)) << error;
    EXPECT_EQ(contentOf(root / "private.png"), "short");
    EXPECT_EQ(fs::status(root / "private.png").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The link's target is relative and resolves against root, so it leads to the new.png above.
    fs::create_symlink("new.png", root / "link.png");
    ASSERT_TRUE(replaceFile((root / "link.png").string(), "through the link", error)) << error;
    EXPECT_TRUE(fs::is_symlink(root / "link.png"));
    EXPECT_EQ(contentOf(root / "new.png"), "through the link");

    EXPECT_EQ(namesIn(root), (std::vector<std::string>{"link.png", "new.png", "private.png"}));
}

TEST(ReplaceFile, FailuresSayWhy) {
    test::TempDir dir;
    const fs::path root = dir.path();
    fs::create_directories(root / "folder");
    // In turn: a parent folder that does not exist, a target that is itself a folder, and a device
    // that fails writes as a full disk would.
    for (const fs::path& bad :
         {root / "missing" / "x.png", root / "folder", fs::path("/dev/full")}) {
        std::string error;
        EXPECT_FALSE(replaceFile(bad.string(), "bytes", error)) << bad;
        EXPECT_NE(error.find(bad.string()), std::string::npos) << error;
    }
    EXPECT_EQ(namesIn(root), std::vector<std::string>{"folder"});
    EXPECT_TRUE(fs::is_empty(root / "folder"));
}

}  // namespace
}  // namespace lv
