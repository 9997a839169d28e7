// The quiz as a tester drives it: the installed binary, a script from the menu's unlocked quiz
// button to the result and back, on fixture sets.

#include <gtest/gtest.h>

#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"
#include "tests/quiz/quiz_fixture.h"
#include "tests/support/run_lumavoc.h"

namespace lv::test {

namespace {

// Keeps the lines that carry an element list, in output order, so that dumps[i] belongs to the
// script's dump command number i, counted from 0.
std::vector<Json> dumpsOf(const ScriptResult& r) {
    std::vector<Json> out;
    for (const auto& l : r.lines) {
        if (l.contains("elements")) out.push_back(l);
    }
    return out;
}

// Works on a dump taken earlier, since the program has already ended when the checks are made.
bool shows(const Json& dump, const std::string& selector) {
    for (const auto& e : dump["elements"]) {
        if (matches(e, selector)) return true;
    }
    return false;
}

// The set numbers the quiz drew, in order.
std::vector<int> drawnSets(const ScriptResult& r) {
    std::vector<int> sets;
    const std::string drew = "quiz: drew set ";
    for (const auto& l : r.lines) {
        const std::string text = l.value("console", "");
        // rfind with position 0 tests for a prefix. The length check allows exactly one character
        // after it, so "quiz: drew set 4" gives '4' - '0' = 4. This is enough for sets 1 to 5.
        if (text.size() == drew.size() + 1 && text.rfind(drew, 0) == 0) {
            sets.push_back(text.back() - '0');
        }
    }
    return sets;
}

}  // namespace

TEST(QuizScript, RunFromTheMenuToTheResultAndAgain) {
    QuizAssets assets;
    TempDir data;
    TempDir temp;
    // Every room is stored at 6, the value of a finished room, which is what unlocks the quiz
    // button.
    writeStore(data.path() + "/data.db", seededRows({{"Living Hall", "6"},
                                                     {"Bedroom", "6"},
                                                     {"Bathroom", "6"},
                                                     {"Kitchen", "6"},
                                                     {"Garden", "6"}}));
    // The waits of 2500 carry each answer past the fade-in of the next question. Answers 1, 4, 3
    // and 2 make questions 1 and 3 right and the other two wrong. The waits of 1999 and 1 put one
    // dump on each side of the change to the result, and another 2000 brings the pop-up. Menu is
    // then tapped with the pop-up still open.
    const std::string script =
        "tap-on quizButton\n"
        "wait 1000\n"
        "tap-on firstAnswerButton\n"
        "wait 2500\n"
        "tap-on fourthAnswerButton\n"
        "wait 2500\n"
        "tap-on thirdAnswerButton\n"
        "wait 2500\n"
        "tap-on secondAnswerButton\n"
        "wait 1999\n"
        "dump\n"
        "wait 1\n"
        "dump\n"
        "wait 2000\n"
        "dump\n"
        "tap-on Menu\n"
        "wait 600\n"
        "tap-on quizButton\n"
        "wait 900\n"
        "dump\n";
    const ScriptResult r =
        runLumavocScript(script, "--data-dir '" + data.path() + "' --temp-dir '" + temp.path() +
                                     "' --assets '" + assets.root() + "' --platform 'Mac OS X'");
    ASSERT_EQ(r.status, 0) << r.raw;
    const auto sets = drawnSets(r);
    // An ASSERT, because sets[0] and sets[1] are both read below.
    ASSERT_EQ(sets.size(), 2u) << "each run draws its own set";
    const int set = sets[0];
    const auto dumps = dumpsOf(r);
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(dumps[0]["scene"], "quizNew") << "1999 ms after the fourth answer";
    EXPECT_EQ(dumps[1]["scene"], "quizResult");
    EXPECT_EQ(dumps[1]["held"], Json::array());
    for (int n = 1; n <= 4; ++n) {
        // The right answer is expected for every question, including the two that were answered
        // wrongly.
        EXPECT_TRUE(shows(dumps[1], fixtureAnswer(set, n, n))) << n;
        EXPECT_TRUE(shows(dumps[1], fixturePicture(set, n))) << n;
    }
    int recorded = 0;
    for (const auto& l : r.lines) {
        // One such line is printed for each recorded answer, so counting them shows what the
        // result scene received.
        if (l.value("console", "").rfind("quizResult: question ", 0) == 0) ++recorded;
    }
    EXPECT_EQ(recorded, 4) << "answerResult held four texts";
    EXPECT_TRUE(shows(dumps[2], "SharePopup/pop_upbg.png"));

    int answerSounds = 0;
    for (const auto& l : r.lines) {
        if (l.value("event", "") == "sound" && l.value("file", "") == "Sound/answerChoosen.mp3") {
            ++answerSounds;
        }
    }
    // The second run is opened but not answered, so the whole output holds just the sounds of the
    // first four answers.
    EXPECT_EQ(answerSounds, 4);

    EXPECT_EQ(dumps[3]["scene"], "quizNew");
    EXPECT_TRUE(shows(dumps[3], fixtureText(sets[1], 1))) << "the next run opens on question 1";
    EXPECT_TRUE(shows(dumps[3], fixtureAnswer(sets[1], 1, 1)));
}

}  // namespace lv::test
