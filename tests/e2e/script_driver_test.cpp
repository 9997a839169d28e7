#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/timeline.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/script_driver.h"
#include "platform/services/services.h"
#include "tests/support/run_lumavoc.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

class ScriptDriver : public ::testing::Test {
  protected:
    ScriptResult run(const std::string& script) {
        return runLumavocScript(script, "--data-dir '" + data.path() + "' --temp-dir '" +
                                            temp.path() + "' --platform Linux");
    }
    TempDir data;
    TempDir temp;
};

TEST_F(ScriptDriver, EmptyScriptPrintsStartUpAndExitsZero) {
    auto r = run("");
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 4u) << r.raw;
    EXPECT_EQ(r.lines[0], Json::parse(R"({"t":0,"event":"statusBar","hidden":true})"));
    EXPECT_EQ(r.lines[1], Json::parse(R"({"t":0,"event":"music","file":"bgmusic.mp3","channel":1,
                                          "volume":0.6,"loops":-1,"fadeIn":5000})"));
    EXPECT_EQ(r.lines[2], Json::parse(R"({"t":0,"event":"scene","name":"menu"})"));
    EXPECT_EQ(r.lines[3], Json::parse(R"({"t":0,"event":"idleTimer","enabled":false})"));
}

TEST_F(ScriptDriver, BadCommandsAreErrorsAndTheRunGoesOn) {
    const char* bad[] = {"fly 1 2",   "wait",          "wait -5",     "wait 1x",
                         "tap 1",     "tap a b",       "tap-on",      "tap-on no such thing",
                         "fb-login",  "fb-respond {}", "download-ok", "download-fail",
                         "shot",      "wait 1e22",     "wait inf",    "wait nan",
                         "wait -0.5", "wait 1e400",    "wait 2e12"};
    for (const char* command : bad) {
        auto r = run(std::string(command) + "\nwait 250\ndump\n");
        EXPECT_EQ(r.status, 2) << command;
        ASSERT_GE(r.lines.size(), 6u) << command;
        EXPECT_EQ(r.lines[4].value("event", ""), "error") << command;
        EXPECT_EQ(r.lines[5]["t"], 250) << command;  // the dump after the bad line still runs
    }
}

TEST_F(ScriptDriver, CommentsBlankLinesAndQuit) {
    auto r = run("# a comment\n\n   \nwait 10\nquit\nfly away\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.lines.size(), 4u);
}

TEST_F(ScriptDriver, WaitMovesTheVirtualClockOnly) {
    auto r = run("wait 1500\ndump\nwait 0.5\ndump\n");
    // Four lines of start-up, the first-run tutorial's reading at 500 ms, the two dumps.
    ASSERT_EQ(r.lines.size(), 7u);
    EXPECT_EQ(r.lines[4]["t"], 500);
    EXPECT_EQ(r.lines[5]["t"], 1500);
    EXPECT_EQ(r.lines[6]["t"], 1500.5);
    EXPECT_EQ(r.lines[6]["scene"], "menu");
}

// The clock stops short of where a double could no longer tell apart the hundredths of a
// millisecond that the output prints: a wait that would pass that point is refused whole.
TEST_F(ScriptDriver, WaitKeepsTheClockInRange) {
    auto r = run("wait 999999999000\nwait 1000\ndump\nwait 0.01\ndump\n");
    EXPECT_EQ(r.status, 2);
    // After start-up, the first-run tutorial's reading at 500 ms.
    ASSERT_EQ(r.lines.size(), 8u) << r.raw;
    EXPECT_EQ(r.lines[5]["t"], 1000000000000);
    EXPECT_EQ(r.lines[6].value("event", ""), "error") << r.raw;
    EXPECT_EQ(r.lines[7]["t"], 1000000000000);
}

// An error line quotes the start of a long input, cut on a character boundary and marked as
// cut, so a huge line costs no huge message.
TEST(ScriptDriverErrors, LongInputIsCutInErrorLines) {
    std::string chinese;
    for (int i = 0; i < 350000; ++i) chinese += "水";  // three bytes each, a megabyte in all
    const std::string words[] = {"wait " + chinese,
                                 "tap " + chinese + " 1",
                                 "tap-on " + chinese,
                                 "shot /no/such/dir/" + chinese,
                                 chinese,
                                 "wait 1 " + chinese};
    TempDir dir;
    Options options;
    options.dataDir = dir.path();
    options.tempDir = dir.path();
    for (const std::string& line : words) {
        SCOPED_TRACE(line.substr(0, 20));
        std::istringstream script(line + "\n");
        std::ostringstream out;
        EXPECT_EQ(runScript(options, script, out, [](Services&) { return nullptr; }), 2);
        const auto error = Json::parse(out.str());
        const std::string message = error.at("message");
        EXPECT_LT(message.size(), 400u);
        EXPECT_NE(message.find("水水水水…"), std::string::npos) << message;
        EXPECT_EQ(message.find("\xEF\xBF\xBD"), std::string::npos) << "no broken character";
    }
}

// download-ok stands in for a download that arrived: where its file cannot be written whole
// (here /dev/full, which opens and then fails every write), the download fails.
TEST(ScriptedDownload, AFileThatCannotBeWrittenIsAFailedDownload) {
    Timeline clock;
    std::ostringstream out;
    Recorder rec(clock, out);
    ScriptedDownloader downloader(rec, "/dev");
    std::optional<bool> result;
    downloader.download("http://127.0.0.1:1/42/picture", "full", [&](bool ok) { result = ok; }, {});
    ASSERT_TRUE(downloader.finishOldest(true));
    EXPECT_EQ(result, false);
}

// The answer still goes to the oldest download, but a completion whose owner has gone is not
// run.
TEST(ScriptedDownload, ACompletionWhoseOwnerHasEndedDoesNotRun) {
    Timeline clock;
    std::ostringstream out;
    Recorder rec(clock, out);
    TempDir temp;
    ScriptedDownloader downloader(rec, temp.path());
    std::vector<std::string> ran;
    Lifetime owner;
    downloader.download(
        "http://127.0.0.1:1/1/picture", "first.png", [&](bool) { ran.push_back("first"); }, owner);
    downloader.download("http://127.0.0.1:1/2/picture", "second.png",
                        [&](bool) { ran.push_back("second"); }, {});
    owner.end();
    ASSERT_TRUE(downloader.finishOldest(true));
    ASSERT_TRUE(downloader.finishOldest(true));
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
}

}  // namespace
}  // namespace lv::test
