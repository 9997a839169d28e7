// The program's command line as a user meets it: help and version on standard output, every
// mistake an error with status 2 that says what was wrong, and nothing on standard output then
// (the script driver's output stays clean JSON).
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/headless/headless_app.h"
#include "platform/services/options.h"
#include "tests/desktop/command.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// Quoted wherever it goes into a command, since the build folder's path may hold spaces.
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
        // An empty value names nothing (an empty folder would be the root), in either form. With
        // a script, so that a value taken after all ends the run rather than opening a window.
        {"--script - --data-dir ''", 2, "--data-dir needs a value"},
        {"--script - --data-dir=", 2, "--data-dir needs a value"},
        {"--script - --temp-dir ''", 2, "--temp-dir needs a value"},
        {"--script ''", 2, "--script needs a value"},
        {"--script - --assets=", 2, "--assets needs a value"},
        {"--script - --platform ''", 2, "--platform needs a value"},
        {"--script - --settings ''", 2, "--settings needs a value"},
        {"--script - --stats=", 2, "--stats needs a value"},
        {"--script - --window ''", 2, "--window needs a value"},
        {"--script - --window=abc", 2, "--window abc: not a size like 1280x720"},
        {"--script - --mute=yes", 2, "--mute takes no value"},
        {"--help=me", 2, "--help takes no value"},
        {"--fly=high", 2, "unknown argument: --fly=high"},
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

// Every option that takes a value takes it after "=" too, and the value may hold "=" itself.
TEST(CommandLine, EveryValueMayFollowAnEqualsSign) {
    std::string error;
    auto o = Options::parse(
        {"--window=1280x720", "--data-dir=/d=1", "--temp-dir=/t", "--platform=iPhone OS",
         "--settings=/s.json", "--stats=/st", "--script=-", "--assets=/a", "--mute"},
        "/default", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->windowSize, "1280x720");
    EXPECT_EQ(o->dataDir, "/d=1");
    EXPECT_EQ(o->tempDir, "/t");
    EXPECT_EQ(o->platform, "iPhone OS");
    EXPECT_EQ(o->settings, "/s.json");
    EXPECT_EQ(o->statsFile, "/st");
    EXPECT_EQ(o->script, "-");
    EXPECT_EQ(o->assets, "/a");
    EXPECT_TRUE(o->mute);
    EXPECT_TRUE(o->notes.empty());
    EXPECT_EQ(Options::parse({}, "/default", error)->assets, "/default");

    TempDir data;
    const auto r = runCommand(
        "printf 'wait 10\\n' | " + shellQuoted(kApp) +
        " --script=- --mute --platform='iPhone OS' --data-dir=" + shellQuoted(data.path()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(std::filesystem::exists(data.path() + "/data.db"));
}

// A window asked smaller than the smallest is raised to it on either axis, and one line says so.
TEST(CommandLine, ASmallWindowIsRaisedWithALineThatSaysSo) {
    struct Case {
        const char* asked;
        const char* given;
    };
    for (const auto& c : {Case{"100x100", "512x384"}, Case{"600x200", "600x384"},
                          Case{"300x700", "512x700"}, Case{"512x384", "512x384"}}) {
        std::string error;
        auto o = Options::parse({"--window", c.asked}, "", error);
        ASSERT_TRUE(o) << error;
        EXPECT_EQ(o->windowSize, c.given) << c.asked;
        EXPECT_EQ(o->notes.size(), std::string(c.asked) == c.given ? 0u : 1u) << c.asked;
    }
    TempDir data;
    const auto r =
        runCommand("printf 'wait 10\\n' | " + shellQuoted(kApp) +
                   " --script - --window 100x100 --data-dir " + shellQuoted(data.path()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err,
              "lumavoc: --window 100x100: raised to 512x384, the smallest window being 512x384\n");
}

TEST(CommandLine, StatsAndQuitAfterFirstFrameAreRead) {
    std::string error;
    auto o = Options::parse({"--stats", "/tmp/s.txt", "--quit-after-first-frame"}, "", error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->statsFile, "/tmp/s.txt");
    EXPECT_TRUE(o->quitAfterFirstFrame);
    auto plain = Options::parse({}, "", error);
    ASSERT_TRUE(plain);
    // A stats file that was not asked for tests false, which is how an absent option is told from
    // a given one.
    EXPECT_FALSE(plain->statsFile || plain->quitAfterFirstFrame);
}

// The script's output is the contract: --stats changes none of its lines, and its file has a
// line for each command and the summary.
TEST(CommandLine, StatsOfAScriptRunLeaveItsOutputAsItIs) {
    // Each run gets a fresh data folder. With a shared one, whatever the first run stored could
    // change the second run's output and spoil the comparison.
    TempDir data;
    TempDir plainData;
    // The doubled backslashes leave \n for the shell's printf, which turns it into line ends. The
    // script has five commands: wait, dump, tap, wait, dump. The line count further down depends
    // on that number.
    const std::string script = "printf 'wait 600\\ndump\\ntap 10 10\\nwait 100\\ndump\\n' | ";
    const std::string stats = data.path() + "/stats.txt";
    const auto with = runCommand(script + shellQuoted(kApp) + " --script - --mute --data-dir " +
                                 shellQuoted(data.path()) + " --stats " + shellQuoted(stats));
    const auto without = runCommand(script + shellQuoted(kApp) + " --script - --mute --data-dir " +
                                    shellQuoted(plainData.path()));
    // Both runs must have succeeded before they are compared, as two that failed in the same way
    // would also print the same.
    ASSERT_EQ(with.status, 0) << with.err;
    ASSERT_EQ(without.status, 0) << without.err;
    // Equal to the byte, so the script's output may hold nothing that differs from run to run,
    // such as the time of day or the data folder's path.
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, without.err);

    std::ifstream in(stats);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 7u) << "a header, five commands, the summary";
    for (std::size_t i = 1; i <= 5; ++i) {
        // rfind from position 0 asks whether the line starts with the text. The space after the
        // number keeps "frame 1" from matching a "frame 10".
        EXPECT_EQ(lines[i].rfind("frame " + std::to_string(i) + " ", 0), 0u) << lines[i];
    }
    EXPECT_EQ(lines[6].rfind("summary frames 5 ", 0), 0u) << lines[6];

    // The status of a pipeline is that of its last command, here the program and not printf.
    const auto unwritable =
        runCommand("printf 'wait 1\\n' | " + shellQuoted(kApp) + " --script - --mute --data-dir " +
                   shellQuoted(data.path()) + " --stats /nonexistent-folder/stats.txt");
    EXPECT_EQ(unwritable.status, 0) << "the run goes on without its figures";
    EXPECT_NE(unwritable.err.find("--stats /nonexistent-folder/stats.txt: cannot be written"),
              std::string::npos)
        << unwritable.err;
}

// The app started from a process that had touched 150 MiB: the peak in its --stats summary is
// its own, not the one the process carried until it became the app.
TEST(CommandLine, StatsPeakMemoryIsTheAppsOwn) {
    constexpr std::size_t kBig = 150u << 20;
    TempDir data;
    const std::string stats = data.path() + "/stats.txt";
    const std::string dataDir = data.path();
    std::vector<std::string> argv = {kApp,         "--script", "/dev/null", "--mute",
                                     "--data-dir", dataDir,    "--stats",   stats};
    std::vector<char*> args;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Only system calls from here on: this test's process may have threads.
        void* big = mmap(nullptr, kBig, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (big == MAP_FAILED) _exit(120);
        auto* bytes = static_cast<volatile char*>(big);
        for (std::size_t at = 0; at < kBig; at += 4096) bytes[at] = 1;
        munmap(big, kBig);
        execv(args[0], args.data());
        _exit(121);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    std::ifstream in(stats);
    std::string summary;
    for (std::string line; std::getline(in, line);) summary = line;
    const auto at = summary.find("peak-rss-mib ");
    ASSERT_NE(at, std::string::npos) << summary;
    const double peak = std::stod(summary.substr(at + 13));
    EXPECT_GT(peak, 1) << summary;
    EXPECT_LT(peak, 120) << summary;
}

TEST(CommandLine, MuteSilencesTheMusicOfTheRunAndLeavesTheStoredChoices) {
    // Both runs share this folder on purpose: if the first stored its mute, the second would
    // report it.
    TempDir data;
    const auto muted = runCommand("printf 'wait 100\\n' | " + shellQuoted(kApp) +
                                  " --script - --mute --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(muted.status, 0) << muted.err;
    // The music is still announced in a muted run, marked as muted. Without this event the check
    // in the second run could pass merely because no music was reported.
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
    // A pipe binds tighter than &&, so cd is done by the shell itself and the program then starts
    // in the root folder, where no relative path could lead to the assets.
    const auto r = runCommand("cd / && printf 'wait 600\\ndump\\n' | " + shellQuoted(kApp) +
                              " --script - --mute --data-dir " + shellQuoted(data.path()));
    ASSERT_EQ(r.status, 0) << r.err;
    // The status alone would not show that the pictures were found; the menu's picture named in
    // the dump does.
    EXPECT_NE(r.out.find("\"Menu/Mainmenu.png\""), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("cannot"), std::string::npos) << "no asset is missing:\n" << r.out;
}

}  // namespace
}  // namespace lv::test
