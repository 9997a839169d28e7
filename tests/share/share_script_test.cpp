// The share status screen through the script driver on "iPhone OS", reached by the menu's
// Facebook button.

#include <gtest/gtest.h>

#include "tests/support/run_lumavoc.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// Each test feeds one complete script to the program and then examines the collected output, so
// unlike the in-process tests it cannot look between steps; a "dump" command in the script records
// the state at that point.
class ShareScript : public ::testing::Test {
  protected:
    // The directories are quoted within the argument string so that a path containing spaces stays
    // one argument.
    ScriptResult run(const std::string& script) {
        return runLumavocScript(script, "--data-dir '" + data.path() + "' --temp-dir '" +
                                            temp.path() + "' --platform 'iPhone OS'");
    }
    static std::vector<Json> ofEvent(const ScriptResult& r, const std::string& name) {
        std::vector<Json> out;
        for (const auto& l : r.lines) {
            if (l.value("event", "") == name) out.push_back(l);
        }
        return out;
    }
    TempDir data;
    TempDir temp;
};

TEST_F(ShareScript, OnePostForTwoLoginsThenTheAnswerReturnsToTheMenu) {
    auto r =
        run("wait 500\n"
            "tap-on facebookButton\ngate-solve\n"
            "wait 500\n"
            "dump\n"
            "tap-on postButton\n"
            "tap-on postButton\n"
            "fb-login\n"
            "fb-login\n"
            "fb-respond {\"id\":\"42_1\"}\n"
            "wait 500\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.raw;
    auto dumps = std::vector<Json>();
    for (const auto& l : r.lines) {
        // A dump has no event name, so it is recognised by having both keys; a scene event carries
        // no "elements".
        if (l.contains("scene") && l.contains("elements")) dumps.push_back(l);
    }
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "mainScreen");
    bool shown = false;
    for (const auto& e : dumps[0]["elements"]) {
        // Any one element with the exact text is enough, trailing space included.
        shown |= e.value("text", "") == "I like this application, check this out! ";
    }
    EXPECT_TRUE(shown);

    // Each of the two taps asks for a sign-in, yet the two logins together send a single post,
    // since the first is still unanswered when the second arrives.
    EXPECT_EQ(ofEvent(r, "signin").size(), 2u);
    const auto graph = ofEvent(r, "graph");
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_EQ(graph[0]["path"], "me/feed");
    EXPECT_EQ(graph[0]["fields"]["message"], "I like this application, check this out! ");
    EXPECT_EQ(dumps[1]["scene"], "menu");
}

TEST_F(ShareScript, CancelledSignInKeepsTheScreenAndItsText) {
    auto r =
        run("wait 500\n"
            "tap-on facebookButton\ngate-solve\n"
            "wait 500\n"
            "tap-on postButton\n"
            "fb-cancel\n"
            "wait 1000\n"
            "dump\n");
    ASSERT_EQ(r.status, 0) << r.raw;
    EXPECT_TRUE(ofEvent(r, "graph").empty());
    // The script ends with "dump", so the last line is the state after the cancelled sign-in and
    // the wait.
    EXPECT_EQ(r.lines.back()["scene"], "mainScreen");
}

}  // namespace
}  // namespace lv::test
