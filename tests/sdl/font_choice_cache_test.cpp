// The kept font choice counts only while its face files are the ones it names.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/common/font_choice_cache.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

TEST(FontChoiceCache, KeptChoiceHoldsUntilAFaceFileChangesOrGoes) {
    test::ScratchDir dir("font-choice");
    const std::string regular = dir.file("fonts/Regular.ttc");
    // The space in this name checks that a path with blanks comes back whole from the kept file.
    const std::string bold = dir.file("fonts/Bold face.ttc");
    fs::create_directories(dir.file("fonts"));
    std::ofstream(regular) << "regular";
    std::ofstream(bold) << "bold";
    // The two indices differ, so a reader that swapped the faces would fail the checks below.
    const FontChoice choice{{regular, 2}, {bold, 3}};
    // Only `fonts` is created above; the test leaves the folders of this path to
    // `writeFontChoice`.
    const std::string kept = dir.file("cache/lumavoc/font-choice");

    struct Case {
        const char* what;
        std::function<void()> change;
        bool holds;
    };
    // Each change runs right after a fresh write. "bolder" has six bytes against four, so that
    // case differs in size even if both writes get the same timestamp; the touched case keeps the
    // bytes and moves only the time.
    const std::vector<Case> cases = {
        {"unchanged", [] {}, true},
        {"a face file rewritten with other bytes", [&] { std::ofstream(bold) << "bolder"; }, false},
        {"a face file touched",
         [&] {
             fs::last_write_time(regular, fs::last_write_time(regular) + std::chrono::seconds(5));
         },
         false},
        {"a face file gone", [&] { fs::remove(regular); }, false},
        {"the kept file damaged", [&] { std::ofstream(kept) << "lumavoc font choice 1\n2 x\n"; },
         false},
        {"the kept file of another format", [&] { std::ofstream(kept) << "something else\n"; },
         false},
        {"the kept file gone", [&] { fs::remove(kept); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores what the case before changed or removed. Each temporary stream closes at its
        // semicolon, so the bytes are in the files before the choice is written.
        std::ofstream(regular) << "regular";
        std::ofstream(bold) << "bold";
        ASSERT_TRUE(writeFontChoice(kept, choice));
        c.change();
        const auto read = readFontChoice(kept);
        ASSERT_EQ(read.has_value(), c.holds);
        // A refused choice has no value to compare.
        if (!read) continue;
        EXPECT_EQ(read->regular.file, regular);
        EXPECT_EQ(read->regular.index, 2);
        EXPECT_EQ(read->bold.file, bold);
        EXPECT_EQ(read->bold.index, 3);
    }
    EXPECT_FALSE(readFontChoice(""));
    EXPECT_FALSE(writeFontChoice("", choice));
}

}  // namespace
}  // namespace lv
