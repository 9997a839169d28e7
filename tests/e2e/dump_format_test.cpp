/*
 * Plays scripts through the app and checks the JSON it prints: element fields, number precision,
 * which element a selector picks, and error lines with their exit status. The tests start the app
 * with the fixture's run(), except the one that pipes its script in through a shell. tourScript()
 * supplies the dumps for two of them: one hands each element to checkElement(), the other searches
 * the raw text, because parsing would hide how a number was written.
 */
#include <regex>

#include "tests/e2e/e2e_support.h"

namespace lv::test::e2e {
namespace {

using DumpFormat = E2E;

// Dumps of every kind of scene, mid-animation where there is one.
std::string tourScript() {
    // A test below reads dumps[2], so a dump added ahead of it would shift the index. That one
    // falls 250 ms after the tap on Menu; the next 350 ms complete the 600 ms these scripts allow
    // for the change of scene.
    std::string s = "wait 950\ndump\ntap-on Living Room\nwait 3000\n" +
                    tapObjects("Living Hall", {1, 2, 3, 4, 6}, 0) + "wait 333\ndump\n" +
                    "tap-on Menu\nwait 250\ndump\nwait 350\ntap-on Bedroom\nwait 3000\n" +
                    tapObjects("Bedroom", {1, 2, 4}, 0) + "wait 777\ndump\n";
    s += "tap-on Menu\nwait 600\ntap-on facebookButton\ngate-solve\nwait 600\ndump\n";
    return s;
}

// A failed ASSERT leaves only this function, so the caller goes on with the next element; the
// trace prints the element at fault.
void checkElement(const Json& e) {
    SCOPED_TRACE(e.dump());
    ASSERT_TRUE(e.contains("kind"));
    const std::string kind = e["kind"];
    for (const char* f : {"x", "y", "w", "h", "alpha", "rotation"}) {
        ASSERT_TRUE(e.contains(f) && e[f].is_number()) << f;
    }
    EXPECT_GE(e["alpha"].get<double>(), 0);
    EXPECT_LE(e["alpha"].get<double>(), 1);
    // Colours are four integers from 0 to 255, unlike alpha, which runs from 0 to 1. A component
    // written 255.0 fails, since the parser keeps it as a float.
    auto rgba = [&](const char* f) {
        ASSERT_TRUE(e.contains(f) && e[f].is_array() && e[f].size() == 4) << f;
        for (const auto& c : e[f]) {
            EXPECT_TRUE(c.is_number_integer()) << f;
            EXPECT_GE(c.get<int>(), 0);
            EXPECT_LE(c.get<int>(), 255);
        }
    };
    if (kind == "image") {
        EXPECT_TRUE(e.contains("image") && e["image"].is_string());
        rgba("tint");
    } else if (kind == "text") {
        EXPECT_TRUE(e.contains("text") && e["text"].is_string());
        EXPECT_TRUE(e.contains("size") && e["size"].is_number());
        rgba("color");
    } else if (kind == "rect") {
        rgba("color");
    } else if (kind == "sprite") {
        EXPECT_TRUE(e.contains("sheet") && e["sheet"].is_string());
        EXPECT_TRUE(e.contains("frame") && e["frame"].is_number_integer());
        EXPECT_GE(e["frame"].get<int>(), 1);
        rgba("tint");
    } else if (kind == "button") {
        EXPECT_TRUE(e.contains("image") && e["image"].is_string());
        rgba("tint");
        if (e.contains("label")) {
            EXPECT_TRUE(e.contains("size") && e["size"].is_number());
            rgba("color");
        }
    } else {
        ADD_FAILURE() << "unknown kind " << kind;
    }
}

TEST_F(DumpFormat, EveryElementCarriesTheFieldsOfItsKind) {
    auto r = run(tourScript(), "iPhone OS");
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 5u);
    std::set<std::string> kinds;
    for (const auto& d : dumps) {
        ASSERT_TRUE(d["t"].is_number());
        ASSERT_TRUE(d["scene"].is_string());
        ASSERT_TRUE(d["held"].is_array());
        EXPECT_EQ(d["background"], Json::parse("[165,191,126]"));
        for (const auto& e : d["elements"]) {
            checkElement(e);
            kinds.insert(e["kind"].get<std::string>());
        }
    }
    // Equality works both ways: an extra kind fails, and so does a tour that no longer meets, say,
    // a sprite and so leaves that branch of checkElement() unused.
    EXPECT_EQ(kinds, (std::set<std::string>{"image", "text", "rect", "sprite", "button"}));
    // Mid-fade: the menu being faded in shows the menu as current, the room held.
    EXPECT_EQ(dumps[2]["scene"], "menu");
    EXPECT_EQ(dumps[2]["held"], Json::parse(R"(["Living Hall"])"));
}

TEST_F(DumpFormat, NumbersCarryAtMostTwoDecimals) {
    // The tour waits whole milliseconds; these two waits put the clock on fractions, so that t
    // itself has decimals to round.
    auto r = run(tourScript() + "wait 0.333\ndump\nwait 1.005\ndump\n", "iPhone OS");
    ASSERT_EQ(r.status(), 0) << r.raw();
    // The number must directly follow a colon, comma or bracket: :0.333 matches, :0.33 does not,
    // nor do digits right after an opening quote.
    const std::regex longNumber(R"([:,\[]-?\d+\.\d{3,})");
    std::istringstream in(r.raw());
    for (std::string line; std::getline(in, line);) {
        EXPECT_FALSE(std::regex_search(line, longNumber)) << line.substr(0, 300);
    }
}

TEST_F(DumpFormat, HiddenElementsAreListed) {
    // There is no wait after the tap, so the dump catches the room while these elements are still
    // at alpha 0.
    auto r = run("tap-on Living Room\ndump\n");
    const auto d = r.lastDump();
    auto button = frontMost(d, iconOf("Living Hall", 1));
    ASSERT_TRUE(button);
    EXPECT_EQ((*button)["alpha"], 0);
    EXPECT_EQ(frontMost(d, "Menu").value()["alpha"], 0);
    EXPECT_EQ(frontMost(d, "Sofa").value()["alpha"], 0);
}

TEST_F(DumpFormat, TapOnPicksTheFrontMostMatch) {
    store({{"Living Hall", "6"},
           {"Bedroom", "6"},
           {"Bathroom", "6"},
           {"Kitchen", "6"},
           {"Garden", "6"}});
    // The four answer buttons share their picture; the fourth is drawn last.
    auto r = run("tap-on Quiz\nwait 1000\ntap-on quiz/quiz_answer_click.png\nwait 300\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    bool fourth = false;
    for (const auto& line : r.console()) {
        if (line.find("fourthAnswerButton") != std::string::npos) fourth = true;
        EXPECT_EQ(line.find("firstAnswerButton"), std::string::npos) << line;
    }
    EXPECT_TRUE(fourth) << r.raw();
}

TEST_F(DumpFormat, ErrorsGiveAnErrorLineAndExitStatusTwo) {
    const char* bad[] = {"tap-on Bedroom/icon_bed.png", "wait ten", "tap 1 2 3 x", "bogus",
                         "shot /nonexistent-dir/x.png", "fb-cancel"};
    for (const char* command : bad) {
        // The dump behind the bad command shows that the script goes on after an error: the status
        // is 2, yet the room is still reported.
        auto r = run(std::string("tap-on Living Room\n") + command + "\nwait 10\ndump\n");
        EXPECT_EQ(r.status(), 2) << command;
        ASSERT_EQ(r.errors().size(), 1u) << command << r.raw();
        EXPECT_TRUE(r.errors()[0]["message"].is_string()) << command;
        EXPECT_EQ(r.lastDump()["scene"], "Living Hall") << command;
    }
    // The control run: without a bad command the same start exits with 0.
    auto fine = run("tap-on Living Room\nwait 10\n");
    EXPECT_EQ(fine.status(), 0);
}

TEST_F(DumpFormat, ScriptFromStandardInput) {
    const std::string cmd = "printf 'wait 5\\ndump\\n' | " + scriptDriverCommand() +
                            " --script - --data-dir '" + data.path() + "' --temp-dir '" +
                            temp.path() + "' 2>/dev/null";
    FILE* pipe = popen(cmd.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The shell reports the status of the last command in the pipeline, so this is the app's, not
    // that of printf.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_NE(out.find("{\"t\":5,\"scene\":\"menu\""), std::string::npos) << out.substr(0, 300);
}

}  // namespace
}  // namespace lv::test::e2e
