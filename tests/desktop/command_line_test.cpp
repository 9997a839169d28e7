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
        {"--help", 0, "--stats FILE"},
        {"--help", 0, "--quit-after-first-frame"},
        {"--help", 0, "--kiosk"},
        {"--stats", 2, "--stats needs a value"},
        {"--script - --stats", 2, "--stats needs a value"},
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
    EXPECT_FALSE(plain->fullscreen || plain->mute || plain->help || plain->version || plain->kiosk);
    auto kiosk = Options::parse({"--kiosk"}, "", error);
    ASSERT_TRUE(kiosk) << error;
    EXPECT_TRUE(kiosk->kiosk);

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

TEST(CommandLine, StatsAndQuitAfterFirstFrameAreRead) {
    std::string error;
    auto o = Options::parse({"--stats", "/tmp/s.txt", "--quit-after-first-frame"}, "", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->statsFile, "/tmp/s.txt");
    EXPECT_TRUE(o->quitAfterFirstFrame);
    auto plain = Options::parse({}, "", error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->statsFile || plain->quitAfterFirstFrame);
}

// The script's output is the contract: --stats changes none of its lines, and its file has a
// line for each command and the summary.
TEST(CommandLine, StatsOfAScriptRunLeaveItsOutputAsItIs) {
    TempDir data;
    TempDir plainData;
    const std::string script = "printf 'wait 600\\ndump\\ntap 10 10\\nwait 100\\ndump\\n' | ";
    const std::string stats = data.path() + "/stats.txt";
    const auto with = runCommand(script + shellQuoted(kApp) + " --script - --mute --data-dir " +
                                 shellQuoted(data.path()) + " --stats " + shellQuoted(stats));
    const auto without = runCommand(script + shellQuoted(kApp) + " --script - --mute --data-dir " +
                                    shellQuoted(plainData.path()));
    ASSERT_EQ(with.status, 0) << with.err;
    ASSERT_EQ(without.status, 0) << without.err;
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, without.err);

    std::ifstream in(stats);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u) << "a header, five commands, the summary";
    for (std::size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(lines[i].rfind("frame " + std::to_string(i) + " ", 0), 0u) << lines[i];
    }
    EXPECT_EQ(lines[6].rfind("summary frames 5 ", 0), 0u) << lines[6];

    const auto unwritable =
        runCommand("printf 'wait 1\\n' | " + shellQuoted(kApp) + " --script - --mute --data-dir " +
                   shellQuoted(data.path()) + " --stats /nonexistent-folder/stats.txt");
    EXPECT_EQ(unwritable.status, 0) << "the run goes on without its figures";
    EXPECT_NE(unwritable.err.find("--stats /nonexistent-folder/stats.txt: cannot be written"),
              std::string::npos)
        << unwritable.err;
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
