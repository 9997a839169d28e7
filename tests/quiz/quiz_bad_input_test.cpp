/*
 * Damages the first question set in one way at a time and checks that the quiz still runs from its
 * opening to the menu and names the trouble on the console. A case starts from the complete
 * fixture files of a new QuizApp and changes them before openQuiz, since the set is read after the
 * app is already up. The last two tests look closer at judging, when the correct text is missing
 * or equals no answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/quiz/quiz_fixture.h"

namespace lv::test {

namespace {

bool printedAbout(const TestApp& app, const std::string& part) {
    const auto lines = app.console();
    return std::any_of(lines.begin(), lines.end(),
                       [&part](const std::string& l) { return l.find(part) != std::string::npos; });
}

struct BrokenSet {
    std::string name;
    // Gets the complete fixture folder and has to damage something that set 1 uses, because that
    // is the set the test opens.
    std::function<void(const QuizAssets&)> breakIt;
    std::string diagnostic;  // a part of the console line it must cause
};

const std::vector<BrokenSet> kBrokenSets{
    {"missing file", [](const QuizAssets& a) { a.remove("quiz/quiz.xml"); }, "could not be read"},
    {"malformed file",
     [](const QuizAssets& a) { a.write("quiz/quiz.xml", "<quiz><question><f>x</quiz>"); },
     "malformed"},
    {"empty file", [](const QuizAssets& a) { a.write("quiz/quiz.xml", ""); }, "could not be read"},
    {"two questions only",
     [](const QuizAssets& a) { a.write("quiz/quiz.xml", fixtureSetXml(1, 2)); },
     "question 3 is missing"},
    {"question with five children",
     [](const QuizAssets& a) {
         a.write("quiz/quiz.xml", setXml({fixtureQuestion(1, 1),
                                          {{"Short", fixturePicture(1, 2), "A", "B", "C"}},
                                          fixtureQuestion(1, 3),
                                          fixtureQuestion(1, 4)}));
     },
     "question 2 is missing or incomplete"},
    {"nested 50,000 deep",
     [](const QuizAssets& a) {
         // Every opening tag is closed again, so the depth alone is left to be reported.
         std::string deep = "<quiz>";
         for (int i = 0; i < 50000; ++i) deep += "<question>";
         for (int i = 0; i < 50000; ++i) deep += "</question>";
         a.write("quiz/quiz.xml", deep + "</quiz>");
     },
     "nested"},
    {"picture outside the asset folder",
     [](const QuizAssets& a) {
         // Out of the folder and back in: the file is there, but the path leaves the root.
         const std::string name = std::filesystem::path(a.root()).filename().string();
         // With a root folder called abc the picture becomes quiz/../../abc/quiz/pic_s1q2.png: the
         // first pair of dots returns to the root, the second leaves it, and abc leads back in.
         auto q = fixtureQuestion(1, 2);
         q.fields[1] = "quiz/../../" + name + "/" + fixturePicture(1, 2);
         a.write("quiz/quiz.xml",
                 setXml({fixtureQuestion(1, 1), q, fixtureQuestion(1, 3), fixtureQuestion(1, 4)}));
     },
     "question 2: picture \"quiz/../../"},
    {"missing picture", [](const QuizAssets& a) { a.remove(fixturePicture(1, 3)); },
     "picture \"quiz/pic_s1q3.png\" not found"},
};

}  // namespace

// Whatever is wrong with the set, the quiz opens with a diagnostic, can be played through to
// its result, and the result can be left for the menu.
TEST(QuizBadInput, BrokenSetsCanStillBePlayedAndLeft) {
    for (const auto& broken : kBrokenSets) {
        SCOPED_TRACE(broken.name);
        QuizApp q;
        broken.breakIt(q.assets);
        q.openQuiz(1);
        q.at(900);
        EXPECT_EQ(q.app->scene(), "quizNew");
        EXPECT_TRUE(printedAbout(*q.app, broken.diagnostic));
        double t = 1000;
        for (int n = 1; n <= 4; ++n) {
            // The answers fall at 1000, 3500, 6000 and 8500; the gap of 2500 lets the next
            // question finish fading in, which takes until 2450 after an answer.
            q.at(t);
            ASSERT_GT(q.alpha(kAnswerButtons[n - 1]), 0) << "question " << n;
            q.tapOn(kAnswerButtons[n - 1]);
            t += 2500;
        }
        // The loop has already moved t on to 11000, so this is 10500, exactly 2000 after the last
        // answer at 8500, when the result is due.
        q.at(t - 2500 + 2000);
        ASSERT_EQ(q.app->scene(), "quizResult");
        EXPECT_EQ(q.session().answerResult.size(), 4u);
        q.at(t + 500);
        q.tapOn("Menu");
        EXPECT_EQ(q.app->scene(), "menu");
    }
}

TEST(QuizBadInput, AMissingSetShowsEmptyTextsAndEveryAnswerIsWrong) {
    QuizApp q;
    q.assets.remove("quiz/quiz.xml");
    q.openQuiz(1);
    q.at(1000);
    // The default makes a button without any label count as empty too.
    for (const auto& b : kAnswerButtons) EXPECT_EQ(q.element(b).value("label", ""), "");
    q.tapOn("firstAnswerButton");
    q.at(1300);
    EXPECT_TRUE(q.shows("quiz/cross.png"));
    EXPECT_FALSE(q.shows("quiz/tick.png"));
    // The tapped button's empty text is still stored as an answer; at() would throw if question 1
    // had no entry.
    EXPECT_EQ(q.session().answerResult.at(1), "");
}

TEST(QuizBadInput, CorrectTextMatchingNoAnswerMakesEveryTapWrong) {
    QuizApp q;
    // One trailing blank more than the matching answer.
    q.assets.write(
        "quiz/quiz.xml",
        setXml({{{"What is this?", fixturePicture(1, 1), "Sofa", "Lamp", "Fan", "Sink", "Sofa "}},
                fixtureQuestion(1, 2),
                fixtureQuestion(1, 3),
                fixtureQuestion(1, 4)}));
    q.openQuiz(1);
    double t = 1000;
    for (const auto& b : kAnswerButtons) {
        SCOPED_TRACE(b);
        q.at(t);
        q.tapOn(b);
        q.at(t + 300);
        EXPECT_TRUE(q.shows("quiz/cross.png"));
        EXPECT_FALSE(q.shows("quiz/tick.png"));
        // The arrow withdraws the advance due at t + 2000 and has settled 1250 later. By then the
        // old cross, which lasts one second, is gone, so each round sees a cross of its own.
        q.at(t + 500);
        q.tapOn("previousButton");  // stays on question 1, answerable again
        t += 500 + 1250;
    }
}

}  // namespace lv::test
