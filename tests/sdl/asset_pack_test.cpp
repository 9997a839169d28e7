// Asset packs: what the browser build downloads per room and density, read back and unpacked.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/common/asset_pack.h"
#include "tests/support/test_app.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

// Builds packs in memory and checks that the reader returns the same files, refuses damaged packs,
// and that unpacking a bad one leaves nothing on disk. A pack is a magic line, a JSON index on one
// line, then the bytes of the files end to end. Most refusal cases start from a pack that would be
// accepted, or from a hand-written index, and spoil one thing. The last test runs the real packer
// as a separate program and reads its output with the same reader, which ties both to one layout.
struct Entry {
    std::string path;
    std::string bytes;
};

std::string hashText(std::string_view bytes) {
    char text[17];
    // Sixteen hex digits and the closing NUL fill the 17 bytes. Zero padding keeps the length
    // fixed: 0x1a becomes 000000000000001a.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(fnv1a64(bytes)));
    return text;
}

// A pack as tools/web/make-packs writes it; `index` may be replaced to make bad ones.
std::string makePack(const std::vector<Entry>& entries, std::string index = {}) {
    // Without an index of its own the pack gets a true one, with sizes and hashes taken from the
    // bytes. A given index goes in unchecked, so it may contradict the entries.
    if (index.empty()) {
        nlohmann::json files = nlohmann::json::array();
        for (const auto& e : entries) {
            files.push_back(
                {{"path", e.path}, {"size", e.bytes.size()}, {"hash", hashText(e.bytes)}});
        }
        index = nlohmann::json{{"files", files}}.dump();
    }
    // dump() without an indent writes no line breaks, so the first newline after the magic line
    // ends the index.
    std::string pack = "LVPACK1\n" + index + "\n";
    // Nothing separates the files; the sizes in the index alone tell where each one starts.
    for (const auto& e : entries) pack += e.bytes;
    return pack;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AssetPack, ReadsEveryFileInOrder) {
    // The length must be given: built from the bare literal, the string would end at the first
    // NUL, after 8 bytes.
    const std::string png("\x89PNG\r\n\x1a\n\0\0", 10);  // bytes, NULs included
    const auto pack = makePack({{"Living Hall/sofa.png", png},
                                {"Living Hall/data.xml", "<a/>"},
                                {"Living Hall/empty.mp3", ""}});
    std::string why;
    const auto files = readAssetPack(pack, why);
    ASSERT_TRUE(files) << why;
    // Fatal, because the lines below index into the list. The empty file counts as an entry too.
    ASSERT_EQ(files->size(), 3u);
    EXPECT_EQ((*files)[0].path, "Living Hall/sofa.png");
    EXPECT_EQ((*files)[0].bytes, png);
    EXPECT_EQ((*files)[1].bytes, "<a/>");
    EXPECT_EQ((*files)[2].bytes, "");
}

TEST(AssetPack, RefusesWhatIsNotAWholeUnalteredPack) {
    const std::vector<Entry> two{{"Bedroom/bed.png", "0123456789"}, {"Bedroom/lamp.png", "abc"}};
    const std::string good = makePack(two);
    std::string flipped = good;
    // Turns the b of "abc" into B (0x62 to 0x42). Index and lengths stay right, so only the hash
    // can tell.
    flipped[flipped.size() - 2] ^= 0x20;
    // Size and hash are correct in these packs, which leaves the path as the only ground for
    // refusal.
    const auto entry = [](const std::string& path, const std::string& bytes) {
        return makePack({{path, bytes}});
    };
    // The good pack carries 13 file bytes, and one fewer or one more must both be refused. Of the
    // paths, "Bedroom/../../outside.png" goes down one folder and up two, so it ends above the
    // root although it starts inside it.
    const struct {
        const char* what;
        std::string pack;
    } cases[] = {
        {"empty", ""},
        {"another file", "GIF89a......"},
        {"index cut off", "LVPACK1\n{\"files\":["},
        {"index not JSON", "LVPACK1\nnot json\n"},
        {"no file list", "LVPACK1\n{\"other\":1}\n"},
        {"entry without size",
         makePack({}, R"({"files":[{"path":"a.png","hash":"0000000000000000"}]})")},
        {"negative size", makePack({}, R"({"files":[{"path":"a.png","size":-1,"hash":"0"}]})")},
        {"a byte flipped", flipped},
        {"last file cut off", good.substr(0, good.size() - 1)},
        {"bytes after the last file", good + "x"},
        {"size past the end",
         makePack({}, R"({"files":[{"path":"a.png","size":99,"hash":"0000000000000000"}]})")},
        {"parent folder", entry("../outside.png", "x")},
        {"parent inside", entry("Bedroom/../../outside.png", "x")},
        {"absolute", entry("/etc/passwd", "x")},
        {"empty part", entry("Bedroom//bed.png", "x")},
        {"dot part", entry("./bed.png", "x")},
        {"backslash", entry("Bedroom\\..\\bed.png", "x")},
        {"empty path", entry("", "x")},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason left by an earlier one cannot satisfy the check for a
        // reason.
        std::string why;
        EXPECT_FALSE(readAssetPack(c.pack, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(AssetPack, UnpacksIntoFoldersAndWritesNothingOfABadPack) {
    test::TempDir root;
    std::string why;
    const auto count = unpackAssetPack(
        makePack({{"Garden/flower.png", "petals"}, {"Garden/deep/leaf.png", "green"}}), root.path(),
        why);
    ASSERT_EQ(count, 2u) << why;
    EXPECT_EQ(readFile(fs::path(root.path()) / "Garden/flower.png"), "petals");
    EXPECT_EQ(readFile(fs::path(root.path()) / "Garden/deep/leaf.png"), "green");

    // The first file is sound, the second has lost a byte: neither is written.
    std::string bad = makePack({{"Kitchen/pot.png", "pot"}, {"Kitchen/pan.png", "pan"}});
    bad.pop_back();
    EXPECT_FALSE(unpackAssetPack(bad, root.path(), why));
    // Looks for the folder rather than the files, so even an empty one left behind fails.
    EXPECT_FALSE(fs::exists(fs::path(root.path()) / "Kitchen"));
}

// The packer the build runs and the reader the page runs agree on the layout, and each pack
// holds the right files for its density.
TEST(AssetPack, PackerSplitsByRoomAndDensity) {
    test::TempDir assets;
    test::TempDir out;
    const fs::path a(assets.path());
    // Parent folders come first, as a stream does not create them. The temporary stream closes at
    // the end of its statement, so each file is complete before the packer runs.
    const auto put = [&](const std::string& path, const std::string& bytes) {
        fs::create_directories((a / path).parent_path());
        std::ofstream(a / path, std::ios::binary) << bytes;
    };
    put("Bedroom/bed.png", "bed1");
    put("Bedroom/bed@2x.png", "bed2");
    put("Bedroom/lamp.png", "lamp1");  // no "@2x" variant: in both packs
    put("Bedroom/en-bed.mp3", "word");
    put("Menu/menu.png", "m1");
    put("Menu/menu_click.png", "m2");  // a pressed look: shown only after a tap
    put("Sound/enterMenu.mp3", "click");
    put("binder.png", "b1");
    put("binder@2x.png", "b2");
    put("bgmusic.mp3", "music");
    put("SharePopup/plate.png", "plate");
    put("quiz/quiz.xml", "<quiz/>");
    put("quiz/quizpage.png", "page1");  // the share status screen draws it too
    put("quiz/quizpage@2x.png", "page2");
    const std::string command = "python3 '" + std::string(LUMAVOC_SOURCE_DIR) +
                                "/tools/web/make-packs' '" + assets.path() + "' '" + out.path() +
                                "'";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Returns the paths as a set, so order plays no part. A pack that was not written reads as
    // empty, which the reader refuses, and the file name then shows in the failure. EXPECT is used
    // because a fatal ASSERT cannot return from a function that yields a value.
    const auto contents = [&](const std::string& file) {
        std::set<std::string> paths;
        std::string why;
        const std::string bytes = readFile(fs::path(out.path()) / file);
        auto files = readAssetPack(bytes, why);
        EXPECT_TRUE(files) << file << ": " << why;
        if (files) {
            for (const auto& f : *files) paths.insert(f.path);
        }
        return paths;
    };
    using Paths = std::set<std::string>;
    EXPECT_EQ(contents("Bedroom@1x.pack"),
              (Paths{"Bedroom/bed.png", "Bedroom/lamp.png", "Bedroom/en-bed.mp3"}));
    EXPECT_EQ(contents("Bedroom@2x.pack"),
              (Paths{"Bedroom/bed@2x.png", "Bedroom/lamp.png", "Bedroom/en-bed.mp3"}));
    // The menu's first frame waits for its pack only: what a tap shows comes in another.
    EXPECT_EQ(contents("menu@1x.pack"), (Paths{"Menu/menu.png", "Sound/enterMenu.mp3"}));
    EXPECT_EQ(contents("menu@2x.pack"), (Paths{"Menu/menu.png", "Sound/enterMenu.mp3"}));
    EXPECT_EQ(contents("menu-later@1x.pack"), (Paths{"Menu/menu_click.png", "binder.png"}));
    EXPECT_EQ(contents("menu-later@2x.pack"), (Paths{"Menu/menu_click.png", "binder@2x.png"}));
    EXPECT_EQ(contents("music@1x.pack"), (Paths{"bgmusic.mp3"}));
    EXPECT_EQ(contents("share@2x.pack"), (Paths{"SharePopup/plate.png", "quiz/quizpage@2x.png"}));
    EXPECT_EQ(contents("quiz@1x.pack"), (Paths{"quiz/quiz.xml", "quiz/quizpage.png"}));

    const auto list = nlohmann::json::parse(readFile(fs::path(out.path()) / "list.json"));
    // The checks above open nine packs by name; the count also covers the remaining densities and
    // would show an unexpected extra pack.
    EXPECT_EQ(list["packs"].size(), 12u);  // six packs, two densities
}

}  // namespace
}  // namespace lv
