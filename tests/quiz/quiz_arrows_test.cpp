/*
 * Plays the quiz on a stepped clock and checks what the arrow buttons do to the question shown, to
 * running fades and to what an answer has scheduled. A test moves to a time with at(), in
 * milliseconds from the quiz's opening, taps, then reads labels, opacity and session state. After
 * an arrow the expected course is a fade-out from 200 to 300, new labels at 350, the picture in
 * from 1100 to 1200 and the answers by 1250. After an answer the next question is whole at 2450.
 * The waits below build on these figures.
 */
#include <gtest/gtest.h>

#include "tests/quiz/quiz_fixture.h"

namespace lv::test {

namespace {

// The question on screen, its texts, number and picture all at full opacity.
void expectFullyShown(QuizApp& q, int set, int n) {
    SCOPED_TRACE("question " + std::to_string(n) + " fully shown");
    EXPECT_EQ(q.app->scene(), "quizNew");
    EXPECT_EQ(q.alpha(std::to_string(n)), 1);
    EXPECT_EQ(q.alpha(fixturePicture(set, n)), 1);
    EXPECT_EQ(q.alpha(fixtureText(set, n)), 1);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(q.label(kAnswerButtons[k - 1]), fixtureAnswer(set, n, k));
        EXPECT_EQ(q.alpha(kAnswerButtons[k - 1]), 1);
    }
    // A picture of another question still on screen would mean that an earlier change left
    // something behind, even when the current question looks right.
    for (int other = 1; other <= 4; ++other) {
        if (other != n) {
            EXPECT_FALSE(q.shows(fixturePicture(set, other))) << other;
        }
    }
}

}  // namespace

TEST(QuizArrows, NextWrapsAndPreviousStopsAtOne) {
    QuizApp q;
    q.openQuiz(1);
    const std::vector<std::pair<std::string, int>> steps{
        {"previousButton", 1}, {"nextButton", 2}, {"nextButton", 3},     {"nextButton", 4},
        {"nextButton", 1},     {"nextButton", 2}, {"previousButton", 1}, {"previousButton", 1},
    };
    double t = 1000;
    for (const auto& [arrow, shown] : steps) {
        SCOPED_TRACE(arrow + " to " + std::to_string(shown));
        q.at(t);
        q.tapOn(arrow);
        // The number moves with the tap itself, while the screen needs until 1250 to follow; hence
        // the look at 1300 and the next tap at 1500.
        EXPECT_EQ(q.session().questionNumber, shown);
        q.at(t + 1300);
        expectFullyShown(q, 1, shown);
        t += 1500;
    }
}

TEST(QuizArrows, ChangeOfQuestionFadesOutAndBackIn) {
    QuizApp q;
    q.openQuiz(1);
    q.at(1000);
    q.tapOn("previousButton");  // question 1 again: a fresh picture fading in anew
    EXPECT_EQ(q.alpha(fixturePicture(1, 1)), 0);
    EXPECT_EQ(q.app->findAll(fixturePicture(1, 1)).size(), 1u) << "the old picture is gone";
    struct Moment {
        double t, picture, answers, number;
    };
    // Each row gives the time after the tap, then the opacity of picture, answers and number. The
    // number jumps back to full at 350 with the relabel, while the answers stay out until 1150 and
    // are half in at 1200.
    const std::vector<Moment> moments{
        {200, 0, 1, 1},  {250, 0, 0.5, 0.5}, {300, 0, 0, 0},    {349, 0, 0, 0},  {350, 0, 0, 1},
        {1100, 0, 0, 1}, {1150, 0.5, 0, 1},  {1200, 1, 0.5, 1}, {1250, 1, 1, 1},
    };
    for (const auto& m : moments) {
        q.at(1000 + m.t);
        SCOPED_TRACE("at " + std::to_string(m.t) + " after the tap");
        EXPECT_NEAR(q.alpha(fixturePicture(1, 1)), m.picture, 0.01);
        EXPECT_NEAR(q.alpha("thirdAnswerButton"), m.answers, 0.01);
        EXPECT_NEAR(q.alpha("1"), m.number, 0.01);
    }
}

// An arrow tapped any time before the automatic advance withdraws it, and the question moved
// to always ends fully shown, also when the arrow comes before the answer's own fade-out.
TEST(QuizArrows, ArrowAfterAnAnswerWithdrawsWhatTheAnswerStarted) {
    for (double offset : {0.0, 50.0, 150.0, 199.0, 500.0, 999.0, 1000.0, 1100.0, 1250.0, 1999.0}) {
        SCOPED_TRACE("arrow " + std::to_string(offset) + " ms after the answer");
        QuizApp q;
        q.openQuiz(3);
        q.at(1000);
        q.tapOn("secondAnswerButton");
        q.at(1000 + offset);
        q.tapOn("nextButton");
        EXPECT_EQ(q.session().questionNumber, 2);
        q.at(1000 + offset + 1250);
        expectFullyShown(q, 3, 2);
        // The answer's own advance was due at 3000. The last offset puts the arrow at 2999, one
        // millisecond before it, so the look at 5000 would show an advance that was still pending.
        q.at(1000 + 4000);
        expectFullyShown(q, 3, 2);
        EXPECT_EQ(q.session().questionNumber, 2);
    }
}

TEST(QuizArrows, ArrowWithdrawsTheEndOfTheRunOnTheFourth) {
    QuizApp q;
    q.openQuiz(2);
    q.at(1000);
    q.tapOn("previousButton");
    q.at(1100);
    q.tapOn("previousButton");  // still question 1
    q.at(2500);
    const double answer = q.tapOn("firstAnswerButton");
    q.at(answer + 2000);
    ASSERT_EQ(q.session().questionNumber, 2);
    // Skip ahead to the fourth and answer it; then the next arrow, 1500 ms later.
    q.at(answer + 2500);
    q.tapOn("nextButton");
    q.tapOn("nextButton");
    q.at(answer + 4000);
    const double fourth = q.tapOn("fourthAnswerButton");
    // Answering the last question leaves the number one past the end, and the next arrow has to
    // bring it from 5 to 1.
    EXPECT_EQ(q.session().questionNumber, 5);
    // The result scene is due 2000 after the last answer, so an arrow at 1500 can still withdraw
    // it; 5000 is well past the moment it would have opened.
    q.at(fourth + 1500);
    q.tapOn("nextButton");
    q.at(fourth + 5000);
    EXPECT_EQ(q.app->scene(), "quizNew");
    EXPECT_EQ(q.session().questionNumber, 1);
    EXPECT_TRUE(q.session().quizNumber.has_value());
    expectFullyShown(q, 2, 1);
}

TEST(QuizArrows, QuickTapsRelabelToTheQuestionShownAt350ms) {
    QuizApp q;
    q.openQuiz(4);
    q.at(1000);
    q.tapOn("nextButton");
    q.at(1100);
    q.tapOn("nextButton");
    q.at(1200);
    q.tapOn("nextButton");
    q.at(1349);
    EXPECT_EQ(q.label("firstAnswerButton"), fixtureAnswer(4, 1, 1));
    EXPECT_TRUE(q.shows(fixtureText(4, 1)));
    // The first tap's relabel falls at 1000 + 350 and takes the number current by then, 4, not the
    // 2 that this tap had set.
    q.at(1350);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(q.label(kAnswerButtons[k - 1]), fixtureAnswer(4, 4, k));
    // The later taps' own fade-outs still run; their relabels bring the number back.
    EXPECT_TRUE(q.shows("4"));
    EXPECT_TRUE(q.shows(fixtureText(4, 4)));
    EXPECT_TRUE(q.shows(fixturePicture(4, 4)));
    q.at(1450);
    EXPECT_EQ(q.label("firstAnswerButton"), fixtureAnswer(4, 4, 1)) << "later relabels agree";
    q.at(2500);
    expectFullyShown(q, 4, 4);
}

TEST(QuizArrows, EachMarkGoesOneSecondAfterItsOwnTap) {
    QuizApp q;
    q.openQuiz(1);
    q.at(1000);
    q.tapOn("secondAnswerButton");  // question 1, wrong: a cross
    q.at(1100);
    q.tapOn("nextButton");
    q.at(1150);
    // The buttons still carry question 1's labels; the answer belongs to question 2, the one
    // now shown, whose right answer is the second.
    q.tapOn("secondAnswerButton");
    EXPECT_EQ(q.session().answerResult, (std::map<int, std::string>{{1, fixtureAnswer(1, 1, 2)},
                                                                    {2, fixtureAnswer(1, 2, 2)}}));
    q.at(1999);
    EXPECT_TRUE(q.shows("quiz/cross.png"));
    EXPECT_TRUE(q.shows("quiz/tick.png"));
    // The cross came at 1000 and goes at 2000, the tick came at 1150 and goes at 2150. The arrow
    // in between does not take the cross away early, and the cross going leaves the tick alone.
    q.at(2000);
    EXPECT_FALSE(q.shows("quiz/cross.png"));
    EXPECT_TRUE(q.shows("quiz/tick.png"));
    q.at(2149);
    EXPECT_TRUE(q.shows("quiz/tick.png"));
    q.at(2150);
    EXPECT_FALSE(q.shows("quiz/tick.png"));
    q.at(1150 + 2450);
    expectFullyShown(q, 1, 3);  // the second answer's own advance
}

TEST(QuizArrows, AQuestionAnsweredAgainReplacesItsEntry) {
    QuizApp q;
    q.openQuiz(1);
    q.at(1000);
    q.tapOn("thirdAnswerButton");
    q.at(1500);
    // Comes before the automatic advance at 3000 and keeps question 1. Its fades end at 1500 +
    // 1250 = 2750, so the question can be answered again at 2800.
    q.tapOn("previousButton");
    q.at(2800);
    q.tapOn("firstAnswerButton");
    q.at(3100);
    EXPECT_TRUE(q.shows("quiz/tick.png"));
    EXPECT_EQ(q.session().answerResult, (std::map<int, std::string>{{1, fixtureAnswer(1, 1, 1)}}));
    q.at(2800 + 2450);
    expectFullyShown(q, 1, 2);
}

}  // namespace lv::test
