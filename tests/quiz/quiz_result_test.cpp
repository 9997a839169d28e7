/*
 * Checks the scene that follows the quiz: which set it shows, how its boxes move and fade in, when
 * its pop-up comes and what it does with no set in the session. Most tests get there through
 * playToResult, whose return value is the moment the scene was created; later moments are that
 * value plus an offset, since at() counts from the quiz's opening. The last test enters the scene
 * directly and has to set the opening time itself.
 */
#include <gtest/gtest.h>

#include "scenes/common/app_context.h"
#include "tests/quiz/quiz_fixture.h"

namespace lv::test {

namespace {

constexpr const char* kPopup = "SharePopup/pop_upbg.png";

// Plays set `set` the short way (skip to the fourth question, answer it) and gives the time,
// from the quiz's opening, at which the result scene was created.
double playToResult(QuizApp& q, int set) {
    q.openQuiz(set);
    q.at(1000);
    // Three skips lead from question 1 to question 4, so a single answer is enough to end the run.
    for (int i = 0; i < 3; ++i) q.tapOn("nextButton");
    q.at(2300);
    // The result comes 2000 ms after the fourth question is answered, so a tap at 2300 gives 4300
    // as the scene's creation time.
    const double answer = q.tapOn("thirdAnswerButton");
    q.at(answer + 2000);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function that returns void.
    // A wrong scene is reported, but the calling test runs on.
    EXPECT_EQ(q.app->scene(), "quizResult");
    return answer + 2000;
}

}  // namespace

TEST(QuizResult, ShowsTheSetJustPlayedAlthoughItsNumberIsCleared) {
    QuizApp q;
    playToResult(q, 4);
    // The session's number is already empty here, so the set 4 seen below can't come from reading
    // it now.
    EXPECT_FALSE(q.session().quizNumber.has_value());
    EXPECT_TRUE(q.app->printed("quizResult: set 4"));
    // The third answer of question 4 is the one playToResult tapped.
    EXPECT_TRUE(
        q.app->printed("quizResult: question 4 answered \"" + fixtureAnswer(4, 4, 3) + "\""));
    // In the fixture the right answer of question n stands at position n. The boxes show the right
    // answers, not the chosen ones: question 4 was answered with its third text, yet its fourth is
    // expected.
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(q.shows(fixturePicture(4, n))) << n;
        EXPECT_TRUE(q.shows(fixtureAnswer(4, n, n))) << n;
    }
    EXPECT_FALSE(q.shows(fixturePicture(4, 5))) << "only the first four questions";
    EXPECT_FALSE(q.shows(fixtureAnswer(4, 5, 1)));
}

TEST(QuizResult, BuildsBoxesAndMovesAndFadesOnTime) {
    QuizApp q;
    const double r = playToResult(q, 1);
    const std::vector<std::pair<double, double>> finals{
        {240, 220}, {240, 540}, {780, 220}, {780, 540}};
    // Delays count from the scene's creation and are indexed by n - 1. Pictures 3 and 4 set off
    // together, while the four answers stay 100 ms apart.
    const std::vector<double> moveDelays{500, 800, 1100, 1100};
    const std::vector<double> answerDelays{1100, 1200, 1300, 1400};

    // At creation: the pictures stand at the start point, the rest waits transparent.
    for (int n = 1; n <= 4; ++n) {
        const Json p = q.element(fixturePicture(1, n));
        EXPECT_EQ(p["x"], 520);
        EXPECT_EQ(p["y"], 800);
        EXPECT_EQ(p["w"], 160);
        EXPECT_EQ(p["alpha"], 1);
        EXPECT_EQ(q.alpha(fixtureAnswer(1, n, n)), 0);
    }
    EXPECT_EQ(q.alpha("binder.png"), 0);
    EXPECT_EQ(q.alpha("Menu"), 0);
    EXPECT_EQ(q.alpha("Result"), 0);
    EXPECT_EQ(q.alpha("quiz/quiz_question.png"), 0);
    EXPECT_EQ(q.app->findAll("quiz/quiz_frame.png").size(), 4u);
    EXPECT_EQ(q.app->findAll("quiz/quiz_answer.png").size(), 4u);

    // The last movement ends at 1100 + 400 = 1500 and the last fade at 1400 + 500 = 1900, so the
    // final samples also check that everything stays at rest.
    for (double t = 0; t <= 2000; t += 50) {
        q.at(r + t);
        for (int n = 1; n <= 4; ++n) {
            // Share of the 400 ms straight move done so far, held at 0 before the start and at 1
            // after the end. Picture 2 at t = 1000 has (1000 - 800) / 400 = 0.5, which puts it at
            // x 380, y 670.
            const double f = std::clamp((t - moveDelays[n - 1]) / 400, 0.0, 1.0);
            const Json p = q.element(fixturePicture(1, n));
            EXPECT_NEAR(p["x"].get<double>(), 520 + (finals[n - 1].first - 520) * f, 0.01)
                << n << " at " << t;
            EXPECT_NEAR(p["y"].get<double>(), 800 + (finals[n - 1].second - 800) * f, 0.01)
                << n << " at " << t;
            EXPECT_NEAR(q.alpha(fixtureAnswer(1, n, n)),
                        std::clamp((t - answerDelays[n - 1]) / 500, 0.0, 1.0), 0.01);
        }
        EXPECT_NEAR(q.alpha("binder.png"), std::clamp((t - 100) / 500, 0.0, 1.0), 0.01);
        EXPECT_NEAR(q.alpha("Menu"), std::clamp((t - 500) / 500, 0.0, 1.0), 0.01);
        EXPECT_NEAR(q.alpha("Result"), std::clamp((t - 1000) / 500, 0.0, 1.0), 0.01);
        EXPECT_NEAR(q.alpha("quiz/quiz_question.png"), std::clamp((t - 1000) / 500, 0.0, 1.0),
                    0.01);
    }

    // Each box: frame, picture a little above its centre, plate and answer on its lower edge.
    const Json elements = q.app->dump()["elements"];
    // Searches from the end of the list, so where several elements share an image, such as the
    // four frames, the frontmost is found. The test in i-- > 0 comes before the decrement, which
    // lets the unsigned index stop after 0.
    auto indexOf = [&elements](const std::string& selector) {
        for (std::size_t i = elements.size(); i-- > 0;) {
            if (matches(elements[i], selector)) return static_cast<int>(i);
        }
        return -1;
    };
    for (int n = 1; n <= 4; ++n) {
        const Json answer = q.element(fixtureAnswer(1, n, n));
        EXPECT_EQ(answer["x"], finals[n - 1].first);
        EXPECT_EQ(answer["y"], finals[n - 1].second + 170);
        EXPECT_EQ(answer["size"], 22);
    }
    // Bottom to top: page, spine, frames, pictures, plates, Menu, title frame, title, answers.
    const std::vector<std::string> order{
        "quiz/quizpage.png",    "binder.png", "quiz/quiz_frame.png",    fixturePicture(1, 4),
        "quiz/quiz_answer.png", "Menu",       "quiz/quiz_question.png", "Result",
        fixtureAnswer(1, 1, 1)};
    for (std::size_t i = 1; i < order.size(); ++i) {
        EXPECT_LT(indexOf(order[i - 1]), indexOf(order[i])) << order[i - 1] << " / " << order[i];
    }
}

TEST(QuizResult, PopUpComesAtTwoSecondsAndCanBeClosed) {
    QuizApp q;
    const double r = playToResult(q, 2);
    // One millisecond before the due time and then the due time itself, which pins the pop-up to
    // exactly 2000.
    q.at(r + 1999);
    EXPECT_FALSE(q.shows(kPopup));
    q.at(r + 2000);
    ASSERT_TRUE(q.shows(kPopup));
    q.tapOn("SharePopup/close_button.png");
    EXPECT_FALSE(q.shows(kPopup));
    // Three more seconds in the same visit show that closing it doesn't start another wait.
    q.at(r + 5000);
    EXPECT_FALSE(q.shows(kPopup)) << "shown once per visit";
    EXPECT_TRUE(q.shows(fixtureAnswer(2, 1, 1)));
    q.tapOn("Menu");
    EXPECT_EQ(q.app->scene(), "menu");
}

TEST(QuizResult, MenuBeforeTwoSecondsMeansNoPopUpOverTheMenu) {
    QuizApp q;
    const double r = playToResult(q, 3);
    // The room for error is the wait that is still pending: the scene is left at 1000, and the
    // clock then runs past 2000, when the pop-up would have come.
    q.at(r + 1000);
    q.tapOn("Menu");
    EXPECT_EQ(q.app->scene(), "menu");
    q.at(r + 3000);
    const Json dump = q.app->dump();
    EXPECT_EQ(dump["scene"], "menu");
    EXPECT_FALSE(q.shows(kPopup));
    EXPECT_FALSE(q.shows(fixtureAnswer(3, 1, 1)));
}

TEST(QuizResult, WithoutASetInTheSessionShowsTheFirstSet) {
    QuizApp q;
    q.app->headless().engine().scenes().goTo("quizResult");
    // at() counts from this value, which has to be set here because openQuiz was not used.
    q.opened = q.app->now();
    q.at(2000);
    EXPECT_EQ(q.app->scene(), "quizResult");
    EXPECT_TRUE(q.app->printed("quizResult: no quiz set in this run; showing set 1"));
    // By 2000 the slowest answer fade, ending at 1900, is over, so an alpha of exactly 1 can be
    // expected.
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(q.alpha(fixtureAnswer(1, n, n)), 1);
    q.tapOn("Menu");
    EXPECT_EQ(q.app->scene(), "menu");
}

}  // namespace lv::test
