// The parental gate in front of every way out of the app and of the parent area: a wrong digit
// and the close button refuse, the right answer lets the flow go on, and nothing beneath the
// gate takes a touch while it is up.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <sstream>

#include "scenes/common/app_context.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/number_words.h"
#include "tests/e2e/e2e_support.h"
#include "tests/menu/menu_support.h"
#include "tests/parents/gate_support.h"
#include "tests/support/shipped_language.h"

namespace lv::test {
namespace {

const char* kMenuText = "I like this application, check this out! ";

// One flow that the gate stands in front of: how to get to its button and tap it, what shows
// that the flow went on, and a button of the scene beneath that must not react.
struct GuardedFlow {
    const char* name;
    const char* guarding;  // the gate event's "for"
    const char* platform;
    Rows rows;
    std::function<void(TestApp&)> reachAndTap;
    std::function<bool(TestApp&)> wentOn;
    const char* sceneBeneath;
    Point beneathButton;  // a button of that scene, under the gate's shade
};

void PrintTo(const GuardedFlow& flow, std::ostream* out) {
    *out << flow.name;
}

std::vector<GuardedFlow> guardedFlows() {
    const Rows played = seededRows({{"Living Hall", "6"}});
    const Rows gardenOpen =
        seededRows({{"Living Hall", "6"}, {"Bedroom", "6"}, {"Bathroom", "6"}, {"Kitchen", "6"}});
    return {
        {"OtherApps",
         "otherApps",
         "Android",
         played,
         [](TestApp& app) {
             app.tapOn("infoButton");
             app.tapOn("otherButton");
         },
         [](TestApp& app) {
             const auto urls = app.events("url");
             return urls.size() == 1 &&
                    urls[0]["url"] == "https://play.google.com/store/search?q=Quorvix&c=apps" &&
                    app.find("otherButton").has_value();
         },
         "menu",
         {102.4, 577}},
        {"MenuShare",
         "share",
         "iPhone OS",
         played,
         [](TestApp& app) { app.tapOn("facebookButton"); },
         [](TestApp& app) {
             return app.scene() == "mainScreen" && app.find(kMenuText).has_value();
         },
         "menu",
         {307.2, 577}},
        {"GardenShare",
         "share",
         "iPhone OS",
         gardenOpen,
         [](TestApp& app) {
             app.tapOn("Garden");
             app.advance(3000);
             runLines(app, e2e::tapObjects("Garden", {1, 2, 3, 4, 6}, 0));
             app.tapOn("Share to Facebook");
         },
         [](TestApp& app) {
             if (app.events("signin").size() != 1) return false;
             app.cmd("fb-login");
             app.advance(600);
             return app.scene() == "mainScreen" &&
                    app.find("I have unlocked all the scenes in Ostrelle").has_value();
         },
         "Garden",
         {890.88, 34}},
        {"QuizResultShare",
         "share",
         "iPhone OS",
         played,
         [](TestApp& app) {
             app.context().session.quizNumber = 1;
             app.context().standardSceneChange("quizResult");
             app.advance(2500);
             app.tapOn("Share to Facebook");
         },
         [](TestApp& app) { return app.events("signin").size() == 1; },
         "quizResult",
         {890.88, 34}},
        {"ParentArea",
         "parentArea",
         "Linux",
         played,
         [](TestApp& app) {
             app.tapOn("infoButton");
             app.tapOn("parentButton");
         },
         [](TestApp& app) {
             return app.find("parentMusic").has_value() && app.find("parentReset").has_value();
         },
         "menu",
         {102.4, 577}},
    };
}

enum class Answer { WrongDigit, Close, Right };

struct GateCase {
    GuardedFlow flow;
    Answer answer;
};

std::string nameOf(const GateCase& c) {
    const char* answers[] = {"WrongDigit", "Close", "Right"};
    return std::string(c.flow.name) + answers[static_cast<int>(c.answer)];
}

std::string caseName(const ::testing::TestParamInfo<GateCase>& info) {
    return nameOf(info.param);
}

void PrintTo(const GateCase& c, std::ostream* out) {
    *out << nameOf(c);
}

std::vector<GateCase> gateCases() {
    std::vector<GateCase> cases;
    for (const auto& flow : guardedFlows()) {
        for (Answer a : {Answer::WrongDigit, Answer::Close, Answer::Right})
            cases.push_back({flow, a});
    }
    return cases;
}

class GateTable : public ::testing::TestWithParam<GateCase> {
  protected:
    std::vector<Json> gateEvents(TestApp& app) {
        std::vector<Json> out;
        for (auto e : app.events("gate")) {
            e.erase("t");
            e.erase("event");
            out.push_back(e);
        }
        return out;
    }
};

TEST_P(GateTable, OnlyTheRightAnswerLetsTheFlowGoOn) {
    const auto& [flow, answer] = GetParam();
    PreparedStore store(flow.rows);
    TestApp app({.platform = flow.platform, .dataDir = store.dir.path()});
    flow.reachAndTap(app);

    // The gate is up in front of everything, and the flow has not gone on yet.
    ASSERT_TRUE(app.find("parentGate").has_value());
    EXPECT_EQ(app.dump()["elements"].back()["id"], "gateDigit0");
    EXPECT_EQ(gateEvents(app), (std::vector<Json>{{{"state", "shown"}, {"for", flow.guarding}}}));
    EXPECT_TRUE(app.events("url").empty());
    EXPECT_TRUE(app.events("signin").empty());
    const auto asked = askedNumber(app);
    ASSERT_TRUE(asked) << (*app.find("gateQuestion"))["text"];
    const std::string digits = std::to_string(*asked);

    switch (answer) {
        case Answer::WrongDigit: {
            // The first digit right, the second wrong: refused at once, nothing to try again.
            app.tapOn(std::string("gateDigit") + digits[0]);
            ASSERT_TRUE(app.find("parentGate").has_value());
            const char wrong = digits[1] == '9' ? '0' : digits[1] + 1;
            app.tapOn(std::string("gateDigit") + wrong);
            break;
        }
        case Answer::Close:
            app.tapOn("gateClose");
            break;
        case Answer::Right:
            for (char digit : digits) {
                ASSERT_TRUE(app.find("parentGate").has_value());
                app.tapOn(std::string("gateDigit") + digit);
            }
            break;
    }
    EXPECT_FALSE(app.find("parentGate").has_value());
    EXPECT_FALSE(app.find("gateDigit1").has_value());
    const char* state = answer == Answer::Right ? "passed" : "refused";
    EXPECT_EQ(gateEvents(app), (std::vector<Json>{{{"state", "shown"}, {"for", flow.guarding}},
                                                  {{"state", state}, {"for", flow.guarding}}}));
    if (answer == Answer::Right) {
        EXPECT_TRUE(flow.wentOn(app));
    } else {
        EXPECT_FALSE(flow.wentOn(app));
        EXPECT_EQ(app.scene(), flow.sceneBeneath);
    }
}

INSTANTIATE_TEST_SUITE_P(GuardedFlows, GateTable, ::testing::ValuesIn(gateCases()), caseName);

class GateShield : public ::testing::TestWithParam<GuardedFlow> {};

TEST_P(GateShield, NothingBeneathTakesATouchWhileTheSceneRunsOn) {
    const auto& flow = GetParam();
    PreparedStore store(flow.rows);
    TestApp app({.platform = flow.platform, .dataDir = store.dir.path()});
    flow.reachAndTap(app);
    ASSERT_TRUE(app.find("parentGate").has_value());
    // What a touch could make heard; the Garden's "Well done!" comes on its own after its word.
    const auto touchSounds = [&app] {
        std::size_t n = 0;
        for (const auto& e : app.events("sound")) {
            n += e["file"].get<std::string>().find("well-done") == std::string::npos;
        }
        return n;
    };
    const auto sounds = touchSounds();

    // A button of the scene beneath, the bare panel, its edge, and the shade in a corner.
    for (const Point at : {flow.beneathButton, Point{512, 384}, Point{250, 384}, Point{5, 5}}) {
        app.tap(at.x, at.y);
    }
    app.advance(1000);
    EXPECT_EQ(app.scene(), flow.sceneBeneath);
    EXPECT_TRUE(app.find("parentGate").has_value());
    EXPECT_EQ(touchSounds(), sounds);
    EXPECT_EQ(app.events("gate").size(), 1u);
    EXPECT_TRUE(app.events("url").empty());
    EXPECT_TRUE(app.events("signin").empty());
    EXPECT_FALSE(app.find("parentMusic").has_value());

    // And once it is passed, the flow still goes on as if nothing had been tapped.
    app.cmd("gate-solve");
    EXPECT_TRUE(flow.wentOn(app));
}

INSTANTIATE_TEST_SUITE_P(GuardedFlows, GateShield, ::testing::ValuesIn(guardedFlows()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParentalGate, TheMenuBeneathRunsOnWhileTheGateIsUp) {
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    TestApp app({.dataDir = store.dir.path()});
    app.tapOn("infoButton");
    app.tapOn("parentButton");
    const double cloudX = (*app.find("Menu/clouds_single.png"))["x"];
    app.advance(7200);
    EXPECT_NEAR((*app.find("Menu/clouds_single.png"))["x"].get<double>(), cloudX + 200, 0.01);
    EXPECT_TRUE(app.find("parentGate").has_value());
}

TEST(ParentalGate, FirstRunTutorialTimersRunOnBeneathTheGate) {
    TestApp app;  // a first run: the tutorial comes up at 500 ms and goes at 10.4 s
    app.tapOn("infoButton");
    app.tapOn("parentButton");
    app.advance(11000);
    EXPECT_TRUE(tutorialElements(app).empty());
    EXPECT_TRUE(app.find("parentGate").has_value());
}

// The question in the grown-up's language, the system's, whatever the child learns; the
// number in its words, and nothing but digits on the keys.
TEST(ParentalGate, AsksInTheSystemsLanguageWhateverTheChildsLanguage) {
    const std::pair<const char*, int> systems[] = {
        {"en_GB.UTF-8", 3}, {"ms_MY.UTF-8", 4}, {"zh_CN.UTF-8", 5}, {"", 3}};
    for (const auto& [system, language] : systems) {
        for (const char* child : {"3", "4", "5"}) {
            SCOPED_TRACE(std::string(system) + ", child " + child);
            PreparedStore store(seededRows({{"languageValue", child}}));
            TestApp app({.dataDir = store.dir.path(), .userLanguage = system});
            app.tapOn("infoButton");
            app.tapOn("parentButton");
            const auto asked = askedNumber(app);
            ASSERT_TRUE(asked);
            EXPECT_EQ((*app.find("gateQuestion"))["text"], gateQuestion(*asked, shipped(language)));
            EXPECT_TRUE(app.find(grownUpTexts(shipped(language)).forGrownUps).has_value());
            for (int d = 0; d <= 9; ++d) {
                EXPECT_EQ((*app.find("gateDigit" + std::to_string(d)))["label"], std::to_string(d));
            }
        }
    }
}

TEST(ParentalGate, TheSystemsLanguageIsReadFromItsLocaleOrTag) {
    const std::pair<const char*, int> names[] = {
        {"ms_MY.UTF-8", 4},
        {"ms", 4},
        {"MS-my", 4},
        {"zh_CN.UTF-8", 5},
        {"zh-Hant-TW", 5},
        {"zh_CN@pinyin", 5},
        {"ZH", 5},
        {"en_US.UTF-8", 3},
        {"C", 3},
        {"POSIX", 3},
        {"", 3},
        {"msa_XX", 3},
        {"zhx", 3},
        {"fr_FR.UTF-8", 3},
        {"_ms.UTF-8", 3},
        {"@zh", 3},
        // A list, as the browser passes its languages: the first with texts.
        {"fr_FR:ms_MY", 4},
        {"de:zh_CN:ms", 5},
        {"fr:de", 3},
        {":ms", 4},
        {"ms:", 4},
        {"::", 3},
        {"en_GB:zh", 3},
    };
    for (const auto& [name, language] : names)
        EXPECT_EQ(shippedLanguages().fromSystemName(name).storedValue, language) << name;
}

TEST(ParentalGate, AStoredLanguageOutsideTheCycleAsksInEnglish) {
    PreparedStore store(seededRows({{"languageValue", "9"}}));
    TestApp app({.dataDir = store.dir.path()});
    app.tapOn("infoButton");
    app.tapOn("parentButton");
    const auto asked = askedNumber(app);
    ASSERT_TRUE(asked);
    EXPECT_EQ((*app.find("gateQuestion"))["text"],
              "Please type " + numberInWords(*asked, shipped(3)));
}

// Each gate draws its own number, always one of 100 to 999, so three digits are always asked.
TEST(ParentalGate, EveryGateDrawsANewNumberFrom100To999) {
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    TestApp app({.dataDir = store.dir.path()});
    app.tapOn("infoButton");
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        app.tapOn("parentButton");
        const auto asked = askedNumber(app);
        ASSERT_TRUE(asked) << (*app.find("gateQuestion"))["text"];
        EXPECT_GE(*asked, 100);
        EXPECT_LE(*asked, 999);
        seen.insert(*asked);
        app.tapOn("gateClose");
    }
    EXPECT_GT(seen.size(), 20u);
}

// The refused gate is gone for good: its keys do nothing more, and a new gate asks again.
TEST(ParentalGate, ARefusedGateLeavesNothingBehindAndANewOneAsksAgain) {
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    TestApp app({.platform = "iPhone OS", .dataDir = store.dir.path()});
    app.tapOn("facebookButton");
    const auto elements = app.dump()["elements"].size();
    app.tapOn("gateClose");
    const auto without = app.dump()["elements"].size();
    // The shade, the panel, the close button, the heading, the question, three answer boxes
    // with their digits, the resting sign and the ten keys.
    EXPECT_EQ(elements - without, 1 + 1 + 1 + 1 + 1 + 6 + 1 + 10u);
    app.tapOn("facebookButton");
    EXPECT_EQ(app.dump()["elements"].size(), elements);
    app.cmd("gate-solve");
    EXPECT_EQ(app.scene(), "mainScreen");
    EXPECT_EQ(app.events("scene").back()["name"], "mainScreen");
}

// A gate whose keys rest: dimmed, the calm sign in place of the answer's boxes, and digits,
// even the right ones, taken by nothing.
bool keysRest(TestApp& app) {
    const auto key = app.find("gateDigit5");
    const auto sign = app.find(grownUpTexts(shipped(3)).restSign);
    EXPECT_TRUE(key && sign);
    if (!key || !sign) return false;
    const bool resting = (*key)["alpha"].get<double>() < 1;
    EXPECT_EQ((*sign)["alpha"].get<double>(), resting ? 1 : 0);
    return resting;
}

// A wrong digit, as a child's tap would be.
void answerWrong(TestApp& app) {
    const auto asked = askedNumber(app);
    ASSERT_TRUE(asked);
    const char first = std::to_string(*asked)[0];
    app.tapOn(std::string("gateDigit") + (first == '9' ? '1' : static_cast<char>(first + 1)));
    ASSERT_FALSE(app.find("parentGate").has_value());
}

// After a wrong answer the keys of the gates that follow rest for 2 s, then 4, 8 and 16 s after
// each further wrong answer in a row, and 30 s at most; closing a gate starts no rest, and a
// right answer starts the count again. A grown-up meets no rest at all.
TEST(ParentalGate, AfterAWrongAnswerTheKeysRestLongerEachTime) {
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    TestApp app({.dataDir = store.dir.path()});
    app.tapOn("infoButton");
    app.tapOn("parentButton");
    EXPECT_FALSE(keysRest(app));
    for (const double rest : {2000, 4000, 8000, 16000, 30000, 30000}) {
        SCOPED_TRACE(rest);
        answerWrong(app);
        app.tapOn("parentButton");
        EXPECT_TRUE(keysRest(app));
        app.cmd("gate-solve");  // the right digits, taken by nothing
        EXPECT_TRUE(app.find("parentGate").has_value());
        app.advance(rest - 1);
        EXPECT_TRUE(keysRest(app));
        app.advance(1);
        EXPECT_FALSE(keysRest(app));
        app.tapOn("gateClose");
        app.tapOn("parentButton");
        EXPECT_FALSE(keysRest(app));
    }
    // The gate that rested passes with the right answer once awake, and the count starts again.
    answerWrong(app);
    app.tapOn("parentButton");
    app.advance(30000);
    app.cmd("gate-solve");
    EXPECT_TRUE(app.find("parentMusic").has_value());
    EXPECT_EQ(app.events("gate").back()["state"], "passed");
    EXPECT_EQ(app.context().session.gateRest.wrongInARow, 0);
    app.tapOn("parentClose");
    app.tapOn("infoButton");
    app.tapOn("parentButton");
    answerWrong(app);
    app.tapOn("parentButton");
    app.advance(1999);
    EXPECT_TRUE(keysRest(app));
    app.advance(1);
    EXPECT_FALSE(keysRest(app));
}

// A gate taken down while its keys rest leaves no timer behind that could touch it later.
TEST(ParentalGate, AGateClosedWhileItRestsLeavesNothingBehind) {
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    TestApp app({.platform = "iPhone OS", .dataDir = store.dir.path()});
    app.tapOn("facebookButton");
    answerWrong(app);
    app.tapOn("facebookButton");
    EXPECT_TRUE(keysRest(app));
    app.tapOn("gateClose");
    const auto elements = app.dump()["elements"].size();
    app.advance(5000);
    EXPECT_EQ(app.dump()["elements"].size(), elements);
    app.tapOn("facebookButton");
    EXPECT_FALSE(keysRest(app));
    app.cmd("gate-solve");
    EXPECT_EQ(app.scene(), "mainScreen");
}

TEST(ParentalGate, GateSolveWithoutAGateIsAnError) {
    std::ostringstream out;
    Options options;
    TempDir data, temp;
    options.dataDir = data.path();
    options.tempDir = temp.path();
    options.assets = LUMAVOC_SOURCE_DIR "/assets";
    HeadlessApp app(options, out);
    app.start([](Services&) { return std::shared_ptr<void>(); });
    app.run("gate-solve");
    EXPECT_TRUE(app.hadError());
    EXPECT_NE(out.str().find(R"("event":"error","message":"gate-solve: no parent gate is shown")"),
              std::string::npos)
        << out.str();
}

}  // namespace
}  // namespace lv::test
