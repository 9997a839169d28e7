/*
 * Drives the quiz scene through taps and a controlled clock, checking its entrance, layout, marks,
 * answer timing and the way a run ends. Times in at() count from the scene's opening, while most
 * expectations after an answer are offsets from that tap. One answer sets off a fixed sequence: a
 * mark appears and goes, the old question fades, and the next one is placed and fades in 2000 to
 * 2450 ms after the tap. Tests therefore leave 2500 ms between answers. The session carries the
 * set, the question number and the chosen texts, and is checked beside what the screen shows.
 */
#include <gtest/gtest.h>

#include "scenes/common/app_context.h"
#include "tests/quiz/quiz_fixture.h"

namespace lv::test {

namespace {

constexpr const char* kSound = "Sound/answerChoosen.mp3";

// Returned by value, as a snapshot: the key is the question number and the value is the text that
// was chosen for it.
std::map<int, std::string> answersOf(QuizApp& q) {
    return q.session().answerResult;
}

// Ticks and crosses are counted together, so a surplus mark of either kind shows up in the sum.
std::size_t marksShown(QuizApp& q) {
    return q.app->findAll("quiz/tick.png").size() + q.app->findAll("quiz/cross.png").size();
}

}  // namespace

TEST(QuizScene, OpensOnQuestionOneOfTheSessionsSet) {
    QuizApp q;
    q.openQuiz(3);
    // The last entrance fades start at 800 and take 100 ms, so 900 is the first moment at which
    // everything is fully visible.
    q.at(900);
    EXPECT_EQ(q.app->scene(), "quizNew");
    EXPECT_TRUE(q.app->printed("quiz: reusing set 3"));
    EXPECT_EQ(q.session().quizNumber, 3);
    EXPECT_EQ(q.alpha(fixtureText(3, 1)), 1);
    EXPECT_EQ(q.alpha(fixturePicture(3, 1)), 1);
    EXPECT_EQ(q.alpha("1"), 1);
    // Answers are numbered from 1, the button array from 0.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(q.label(kAnswerButtons[k - 1]), fixtureAnswer(3, 1, k));
    const Json button = q.element("firstAnswerButton");
    // The resting button carries the picture with "click" in its name; the plain one is for the
    // pressed state.
    EXPECT_EQ(button["image"], "quiz/quiz_answer_click.png");
    EXPECT_EQ(button["size"], 30);
    EXPECT_EQ(button["w"], 301.67);
    EXPECT_EQ(button["h"], 121);
}

TEST(QuizScene, DrawsASetWhenTheSessionHasNone) {
    QuizApp q;
    q.openQuiz();
    // An ASSERT, because the optional is dereferenced on the next line.
    ASSERT_TRUE(q.session().quizNumber.has_value());
    const int set = *q.session().quizNumber;
    EXPECT_GE(set, 1);
    EXPECT_LE(set, 5);
    q.at(900);
    EXPECT_TRUE(q.app->printed("quiz: drew set " + std::to_string(set)));
    EXPECT_TRUE(q.shows(fixtureText(set, 1)));
}

TEST(QuizScene, AnswerButtonShowsItsPlainPictureAndDimmedLabelWhilePressed) {
    QuizApp q;
    q.openQuiz(1);
    q.at(900);
    // The position is read once before the press, so down and up land on the same point, the
    // button's centre.
    const Json b = q.element("secondAnswerButton");
    q.app->cmd("down " + std::to_string(b["x"].get<double>()) + " " +
               std::to_string(b["y"].get<double>()));
    const Json pressed = q.element("secondAnswerButton");
    EXPECT_EQ(pressed["image"], "quiz/quiz_answer.png");
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(pressed["color"], (Json{255, 255, 255, 180}));
    q.app->cmd("up " + std::to_string(b["x"].get<double>()) + " " +
               std::to_string(b["y"].get<double>()));
    EXPECT_EQ(q.element("secondAnswerButton")["color"], (Json{255, 255, 255, 255}));
}

TEST(QuizScene, EntranceFadesInTurn) {
    QuizApp q;
    q.openQuiz(1);
    // Each pair is a selector and the moment its fade starts; all fades last 100 ms.
    const std::vector<std::pair<std::string, double>> fades{
        {fixtureText(1, 1), 400},     {"quiz/quiz_number.png", 600},
        {"quiz/quiz_frame.png", 600}, {"binder.png", 600},
        {"previousButton", 600},      {"nextButton", 600},
        {"firstAnswerButton", 700},   {"fourthAnswerButton", 700},
        {fixturePicture(1, 1), 800},  {"1", 800},
    };
    // The page and the question frame have no fade and are there from the first moment.
    EXPECT_EQ(q.alpha("quiz/quizpage.png"), 1);
    EXPECT_EQ(q.alpha("quiz/quiz_question.png"), 1);
    for (const auto& [selector, delay] : fades) {
        SCOPED_TRACE(selector);
        EXPECT_EQ(q.alpha(selector), 0);
    }
    for (double t = 0; t <= 900; t += 50) {
        q.at(t);
        for (const auto& [selector, delay] : fades) {
            // For the question text, with delay 400, this gives 0 up to 400, 0.5 at 450 and 1 from
            // 500 on.
            const double expected = std::clamp((t - delay) / 100, 0.0, 1.0);
            EXPECT_NEAR(q.alpha(selector), expected, 0.01) << selector << " at " << t;
        }
    }
}

// Both marks lie right of the answer column and inside the book, on every row.
TEST(QuizScene, EverythingStaysOnTheCanvasAndOnItsPage) {
    QuizApp q;
    q.openQuiz(1);
    // Runs over whatever is on screen at the moment of the call, so it is called once with a tick
    // and once with a cross showing.
    auto check = [&q] {
        const Json dump = q.app->dump();
        for (const Json& e : dump["elements"]) {
            // x and y are the centre of an element, hence the half widths and half heights below.
            const double x = e["x"], y = e["y"], w = e["w"], h = e["h"];
            EXPECT_GE(x - w / 2, 0) << e.dump();
            EXPECT_LE(x + w / 2, 1024) << e.dump();
            EXPECT_GE(y - h / 2, 0) << e.dump();
            EXPECT_LE(y + h / 2, 768) << e.dump();
            // The spine rule can't hold for what spans both pages or for the spine itself.
            const bool fullWidth = w >= 1024 || e.value("image", "") == "binder.png";
            if (!fullWidth) {
                // The spine takes up x from 481.5 to 542.5; an element has to end before it or
                // begin after it.
                EXPECT_TRUE(x + w / 2 <= 512 - 30.5 || x - w / 2 >= 512 + 30.5)
                    << "on the spine: " << e.dump();
            }
        }
    };
    // Question 1 right at its first button (tick), question 2 wrong at its last (cross).
    q.at(1000);
    q.tapOn("firstAnswerButton");
    // A mark is fully visible 300 ms after the tap.
    q.at(1300);
    ASSERT_TRUE(q.shows("quiz/tick.png"));
    check();
    // 2500 ms after the first tap, question 2 has faded in completely and takes answers.
    q.at(3500);
    q.tapOn("fourthAnswerButton");
    q.at(3800);
    ASSERT_TRUE(q.shows("quiz/cross.png"));
    check();
}

TEST(QuizScene, MarkSitsBesideTheChosenButton) {
    QuizApp q;
    q.openQuiz(2);
    // position is the tapped button, counted from 1, and offset is the distance from that button's
    // centre to the centre of the mark. Ticks and crosses differ in both size and offset.
    struct Case {
        int question;
        int position;
        std::string mark;
        double offset;
        Json size;
    };
    // The right answer of question n is at position n.
    const std::vector<Case> cases{
        {1, 1, "quiz/tick.png", 200, {90.91, 90.91}},
        {2, 4, "quiz/cross.png", 190, {100, 100}},
        {3, 3, "quiz/tick.png", 200, {90.91, 90.91}},
        {4, 2, "quiz/cross.png", 190, {100, 100}},
    };
    double t = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.question));
        q.at(t);
        // Makes sure the scene has reached the expected question; otherwise the tap would be
        // judged against the wrong right answer.
        ASSERT_EQ(q.label("firstAnswerButton"), fixtureAnswer(2, c.question, 1));
        const Json button = q.element(kAnswerButtons[c.position - 1]);
        q.tapOn(kAnswerButtons[c.position - 1]);
        q.at(t + 300);
        const Json mark = q.element(c.mark);
        EXPECT_EQ(mark["x"], button["x"].get<double>() + c.offset);
        EXPECT_EQ(mark["y"], button["y"]);
        EXPECT_EQ((Json{mark["w"], mark["h"]}), c.size);
        EXPECT_TRUE(q.app->printed(c.mark == "quiz/tick.png" ? "quiz: right" : "quiz: wrong"));
        // The next question is complete 2450 ms after the tap, so this leaves 50 ms to spare.
        t += 2500;
    }
}

TEST(QuizScene, AnswerMarksFadesAndAdvancesOnTime) {
    QuizApp q;
    q.openQuiz(1);
    const double tap = 1000;
    q.at(tap);
    q.tapOn("secondAnswerButton");  // wrong: question 1's right answer is the first
    EXPECT_EQ(q.app->events("sound").back()["file"], kSound);
    // The number moves on at the tap itself, two seconds before the next question is seen. The
    // check at the end of the test shows that the visible advance doesn't raise it again.
    EXPECT_EQ(q.session().questionNumber, 2);
    EXPECT_EQ(answersOf(q), (std::map<int, std::string>{{1, fixtureAnswer(1, 1, 2)}}));
    EXPECT_TRUE(q.app->printed("quiz: expected \"" + fixtureAnswer(1, 1, 1) + "\", chosen \"" +
                               fixtureAnswer(1, 1, 2) + "\""));

    // Times count from the tap. The value -1 means that the element no longer exists, which is
    // different from being there with alpha 0.
    struct Moment {
        double t;
        double mark;  // -1: gone
        double answers;
        double oldPicture;  // -1: gone
    };
    // The cross fades in from 200 to 300 and is removed at 1000. Buttons, number and picture fade
    // out from 1200 to 1300. At 2000 the old picture is removed, while the buttons stay,
    // transparent, to be used again.
    const std::vector<Moment> moments{
        {200, 0, 1, 1},   {250, 0.5, 1, 1},  {300, 1, 1, 1},       {999, 1, 1, 1},
        {1000, -1, 1, 1}, {1200, -1, 1, 1},  {1250, -1, 0.5, 0.5}, {1300, -1, 0, 0},
        {1999, -1, 0, 0}, {2000, -1, 0, -1},
    };
    for (const auto& m : moments) {
        q.at(tap + m.t);
        SCOPED_TRACE("at " + std::to_string(m.t) + " after the tap");
        if (m.mark < 0) {
            EXPECT_FALSE(q.shows("quiz/cross.png"));
        } else {
            EXPECT_NEAR(q.alpha("quiz/cross.png"), m.mark, 0.01);
        }
        for (const auto& b : kAnswerButtons) EXPECT_NEAR(q.alpha(b), m.answers, 0.01) << b;
        EXPECT_NEAR(q.alpha("1"), m.answers, 0.01) << "the number fades with the answers";
        if (m.oldPicture < 0) {
            EXPECT_FALSE(q.shows(fixturePicture(1, 1)));
        } else {
            EXPECT_NEAR(q.alpha(fixturePicture(1, 1)), m.oldPicture, 0.01);
        }
    }
    EXPECT_FALSE(q.shows("quiz/tick.png"));

    // The advance: the new picture is placed at once, the texts change at 350 ms.
    EXPECT_EQ(q.alpha(fixturePicture(1, 2)), 0);
    // The old labels last until 2349. The buttons are still transparent when the texts change, so
    // the switch isn't visible.
    q.at(tap + 2349);
    EXPECT_EQ(q.label("firstAnswerButton"), fixtureAnswer(1, 1, 1));
    q.at(tap + 2350);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(q.label(kAnswerButtons[k - 1]), fixtureAnswer(1, 2, k));
    EXPECT_EQ(q.alpha("2"), 1);
    EXPECT_EQ(q.alpha(fixtureText(1, 2)), 1) << "the question text follows the shown question";
    // The picture fades in from 2300 to 2400 and the buttons from 2350 to 2450, so at 2350 one is
    // half visible and the others are just starting.
    EXPECT_NEAR(q.alpha(fixturePicture(1, 2)), 0.5, 0.01);
    EXPECT_EQ(q.alpha("firstAnswerButton"), 0);
    q.at(tap + 2400);
    EXPECT_EQ(q.alpha(fixturePicture(1, 2)), 1);
    EXPECT_NEAR(q.alpha("firstAnswerButton"), 0.5, 0.01);
    q.at(tap + 2450);
    for (const auto& b : kAnswerButtons) EXPECT_EQ(q.alpha(b), 1);
    EXPECT_EQ(q.session().questionNumber, 2);
}

TEST(QuizScene, SecondTapOnAnAnsweredQuestionChangesNothing) {
    QuizApp q;
    q.openQuiz(1);
    q.at(1000);
    q.tapOn("firstAnswerButton");
    // Drops the output of the first tap, so that the lines collected after the loop come from the
    // later taps alone.
    q.app->takeNew();
    // These are 50, 400 and 900 ms after the first tap: before its mark starts to show, while the
    // mark is fully visible, and shortly before it is removed.
    for (double t : {1050.0, 1400.0, 1900.0}) {
        q.at(t);
        if (q.alpha("thirdAnswerButton") > 0) q.tapOn("thirdAnswerButton");
        if (q.alpha("firstAnswerButton") > 0) q.tapOn("firstAnswerButton");
    }
    const auto after = q.app->takeNew();
    for (const Json& l : after) {
        // A sound would appear as an event line and a verdict as a console line; an ignored tap
        // may produce neither.
        EXPECT_FALSE(l.contains("event") && l["event"] == "sound") << l.dump();
        EXPECT_FALSE(l.contains("console")) << l.dump();
    }
    EXPECT_EQ(answersOf(q), (std::map<int, std::string>{{1, fixtureAnswer(1, 1, 1)}}));
    EXPECT_EQ(q.session().questionNumber, 2);
    // 999 ms after the tap, the last millisecond in which the mark exists.
    q.at(1999);
    EXPECT_EQ(marksShown(q), 1u) << "only the first tap's tick";
    // The first tap's advance is complete here, 2450 ms after it. A second advance would have
    // brought up a later question.
    q.at(3450);
    EXPECT_EQ(q.label("firstAnswerButton"), fixtureAnswer(1, 2, 1)) << "advanced only once";
}

TEST(QuizScene, FourAnswersInOrderEndTheRunTwoSecondsAfterTheFourth) {
    QuizApp q;
    q.openQuiz(2);
    double t = 1000;
    for (int n = 1; n <= 4; ++n) {
        q.at(t);
        ASSERT_EQ(q.label("firstAnswerButton"), fixtureAnswer(2, n, 1));
        // Button n holds the right answer to question n, so the whole run is answered correctly.
        q.tapOn(kAnswerButtons[n - 1]);
        EXPECT_EQ(q.session().questionNumber, n + 1);
        // t stays at the fourth tap, 1000 + 3 * 2500 = 8500, so the scene has to change at 10500
        // and not at 10499.
        if (n < 4) t += 2500;
    }
    q.at(t + 1999);
    EXPECT_EQ(q.app->scene(), "quizNew");
    q.at(t + 2000);
    const Json dump = q.app->dump();
    EXPECT_EQ(dump["scene"], "quizResult");
    EXPECT_EQ(dump["held"], Json::array()) << "the quiz and everything else is removed";
    EXPECT_EQ(q.app->events("sound").size(), 4u);
    std::map<int, std::string> expected;
    for (int n = 1; n <= 4; ++n) expected[n] = fixtureAnswer(2, n, n);
    // The chosen texts outlive the run, although the set number is cleared and the question number
    // is back at 1. They are emptied when the next quiz opens, as checked further down.
    EXPECT_EQ(answersOf(q), expected);
    EXPECT_FALSE(q.session().quizNumber.has_value());
    EXPECT_EQ(q.session().questionNumber, 1);
    EXPECT_TRUE(q.shows(fixtureAnswer(2, 4, 4))) << "the result shows the set just played";

    // The next run draws again, starts with an empty record and opens on question 1.
    q.app->context().standardSceneChange("quizNew");
    // Moves the zero point of at() to the second opening; 900 below then means the end of the
    // second entrance.
    q.opened = q.app->now();
    ASSERT_TRUE(q.session().quizNumber.has_value());
    const int set = *q.session().quizNumber;
    EXPECT_TRUE(answersOf(q).empty());
    q.at(900);
    EXPECT_TRUE(q.app->printed("quiz: drew set " + std::to_string(set)));
    EXPECT_EQ(q.element("1")["alpha"], 1);
    EXPECT_EQ(q.label("firstAnswerButton"), fixtureAnswer(set, 1, 1));
}

TEST(QuizScene, SkippingToTheFourthAndAnsweringItEndsTheRun) {
    QuizApp q;
    q.openQuiz(5);
    q.at(1000);
    for (int i = 0; i < 3; ++i) q.tapOn("nextButton");
    // Leaves time for the skips to finish, so the label checked next is that of question 4.
    q.at(2300);
    ASSERT_EQ(q.label("firstAnswerButton"), fixtureAnswer(5, 4, 1));
    q.tapOn("secondAnswerButton");
    q.at(4300);
    EXPECT_EQ(q.app->scene(), "quizResult");
    // The run ends because the fourth question was answered, not because four answers were given:
    // the record holds a single entry, under key 4.
    EXPECT_EQ(answersOf(q), (std::map<int, std::string>{{4, fixtureAnswer(5, 4, 2)}}));
}

}  // namespace lv::test
