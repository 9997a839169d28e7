// The program's command line as a user meets it: help and version on standard output, every
// mistake an error with status 2 that says what was wrong, and nothing on standard output then
// (the script driver's output stays clean JSON).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/headless/headless_app.h"
#include "platform/services/options.h"
#include "tests/desktop/command.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

const std::string kApp = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";

TEST(CommandLine, HelpVersionAndMistakes) {
    TempDir empty;
    TempDir unrelated;
    std::ofstream(unrelated.path() + "/notes.txt") << "not a picture book\n";
    struct Case {
        std::string args;
        int status;
        std::string says;  // in stdout for status 0, in stderr otherwise
    };
    const Case cases[] = {
        {"--help", 0, "--fullscreen"},
        {"-h", 0, "--mute"},
        {"--help --script -", 0, "usage: lumavoc"},
        {"--version", 0, "lumavoc " LUMAVOC_VERSION "\n"},
        {"--window abc", 2, "--window abc: not a size like 1280x720"},
        {"--window 1280", 2, "--window 1280: not a size"},
        {"--window 1280x", 2, "not a size"},
        {"--window 0x768", 2, "not a size"},
        {"--window -640x480", 2, "not a size"},
        {"--window 99999x768", 2, "not a size"},
        {"--window", 2, "--window needs a value"},
        {"--fly", 2, "unknown argument: --fly"},
        {"--assets " + shellQuoted(empty.path()), 2, "holds none of the app's assets"},
        {"--assets " + shellQuoted(unrelated.path()), 2, "holds none of the app's assets"},
        {"--assets /no/such/folder", 2, "--assets /no/such/folder: holds none"},
        {"--script - --assets " + shellQuoted(empty.path()), 2, "holds none of the app's assets"},
        {"--script /no/such/script", 2, "cannot read the script"},
    };
    for (const auto& c : cases) {
        // No display: a case that got as far as opening a window would fail rather than hang.
        const auto r = runCommand("DISPLAY= WAYLAND_DISPLAY= SDL_VIDEODRIVER=dummy " +
                                  shellQuoted(kApp) + " " + c.args + " </dev/null");
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.err;
        if (c.status == 0) {
            EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << ":\n" << r.out;
            EXPECT_EQ(r.err, "") << c.args;
        } else {
            EXPECT_NE(r.err.find(c.says), std::string::npos) << c.args << ":\n" << r.err;
            EXPECT_EQ(r.out, "") << c.args << ": nothing on standard output";
        }
    }
}

TEST(CommandLine, DesktopFlagsAreReadAndMuteReachesTheServices) {
    std::string error;
    auto o = Options::parse({"--fullscreen", "--mute", "--window", "800x600"}, "", error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->fullscreen);
    EXPECT_TRUE(o->mute);
    EXPECT_EQ(o->windowSize, "800x600");
    auto plain = Options::parse({}, "", error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->fullscreen || plain->mute || plain->help || plain->version);

    TempDir data;
    TempDir temp;
    Options run;
    run.dataDir = data.path();
    run.tempDir = temp.path();
    run.assets = LUMAVOC_SOURCE_DIR "/assets";
    std::ostringstream out;
    HeadlessApp muted(Options(run), out);
    EXPECT_FALSE(muted.services().mutedForRun);
    run.mute = true;
    HeadlessApp mutedRun(run, out);
    EXPECT_TRUE(mutedRun.services().mutedForRun);
}

TEST(CommandLine, MuteSilencesTheMusicOfTheRunAndLeavesTheStoredChoices) {
    TempDir data;
    const auto muted = runCommand("printf 'wait 100\\n' | " + shellQuoted(kApp) +
                                  " --script - --mute --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(muted.status, 0) << muted.err;
    EXPECT_NE(muted.out.find("\"event\":\"music\""), std::string::npos) << muted.out;
    EXPECT_NE(muted.out.find("\"muted\":true"), std::string::npos) << muted.out;
    // The next run without the option hears its music again.
    const auto plain = runCommand("printf 'wait 100\\n' | " + shellQuoted(kApp) +
                                  " --script - --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_EQ(plain.out.find("\"muted\":true"), std::string::npos) << plain.out;
}

TEST(CommandLine, ScriptRunFindsTheShippedAssetsWithoutBeingTold) {
    // The build tree's program finds the assets through the link beside it, from any folder.
    TempDir data;
    const auto r = runCommand("cd / && printf 'wait 600\\ndump\\n' | " + shellQuoted(kApp) +
                              " --script - --mute --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"Menu/Mainmenu.png\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cannot"), std::string::npos) << "no asset is missing:\n" << r.out;
}

}  // namespace
}  // namespace lv::test
