// The faces a build ships with the app come before any the system has.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/common/bundled_font.h"
#include "platform/common/diagnostics.h"
#include "platform/common/font_choice_cache.h"
#include "platform/sdl/renderer/font_library.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

// Covers fonts that ship with the app: which files in a folder count, where that folder lies once
// installed, and that the font library takes such a face before looking further. The files hold
// plain text instead of font data, as the lookup goes by file name and the library's complaint
// about a broken face tells which one it opened.
TEST(BundledFont, TakesTheRegularFaceAndTheBoldOneWhereThere) {
    struct Case {
        const char* what;
        std::vector<const char*> files;
        bool found;
        const char* bold;  // the file drawn bold
    };
    const std::vector<Case> cases = {
        {"both faces", {"lumavoc-regular.otf", "lumavoc-bold.otf"}, true, "lumavoc-bold.otf"},
        {"the regular face alone", {"lumavoc-regular.otf"}, true, "lumavoc-regular.otf"},
        {"the bold face alone", {"lumavoc-bold.otf"}, false, ""},
        {"other fonts", {"NotoSansCJK-Regular.ttc"}, false, ""},
        {"nothing", {}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so no face from an earlier one is found.
        test::ScratchDir dir("bundled-font");
        for (const char* f : c.files) std::ofstream(dir.file(f)) << "face";
        const auto choice = bundledAppFont(dir.file(""));
        ASSERT_EQ(choice.has_value(), c.found);
        // Where no font is expected, the bold name in the table is only a filler.
        if (!choice) continue;
        EXPECT_EQ(fs::path(choice->regular.file).filename(), "lumavoc-regular.otf");
        // Without a bold file the regular one serves for both.
        EXPECT_EQ(fs::path(choice->bold.file).filename(), c.bold);
        EXPECT_EQ(choice->regular.index, 0);
        EXPECT_EQ(choice->bold.index, 0);
    }
    EXPECT_FALSE(bundledAppFont("")) << "no folder is no font, not the current folder";
}

TEST(BundledFont, LiesInTheInstalledShareFolderOfTheProgram) {
    // The share folder stands beside the program's folder, whose last part is replaced; a slash at
    // the end changes nothing.
    EXPECT_EQ(installedFontFolder("/usr/bin"), "/usr/share/lumavoc/fonts");
    EXPECT_EQ(installedFontFolder("/opt/lv/bin/"), "/opt/lv/share/lumavoc/fonts");
    EXPECT_EQ(installedFontFolder(""), "");
}

TEST(BundledFont, ComesBeforeTheSystemsFaceAndIsNotKept) {
    // A face file that is no font shows which file the library took: it says so.
    test::ScratchDir dir("bundled-font-first");
    fs::create_directories(dir.file("own"));
    std::ofstream(dir.file("own/lumavoc-regular.otf")) << "not a font";
    test::ConsoleLines console;
    Diagnostics diagnostics(&console);
    FontLibrary fonts(diagnostics, dir.file("kept/font-choice"), dir.file("own"));
    // Failing here also shows that the library does not fall back to a system face when the
    // shipped one is broken.
    EXPECT_FALSE(fonts.measure("Dapur", 20, false));
    bool told = false;
    for (const auto& line : console.lines) {
        // Searched for within the line, so text around the message does not matter.
        if (line.find(dir.file("own/lumavoc-regular.otf") + ": cannot be opened") !=
            std::string::npos) {
            told = true;
        }
    }
    EXPECT_TRUE(told) << "the app's own face was not the one opened";
    EXPECT_FALSE(fs::exists(dir.file("kept/font-choice"))) << "a shipped face needs no lookup kept";
}

}  // namespace
}  // namespace lv
