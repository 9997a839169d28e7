/*
 * Checks how a numbered question set is found, read and judged, and how the number itself is
 * picked. The loading tests write or remove files in a temporary asset folder, load a set through
 * a running app's services, and compare both the parsed texts and the console lines that the load
 * caused. The picking tests need no app: a scripted generator supplies the draws and records how
 * it was asked, while a plain session holds the outcome.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/random.h"
#include "scenes/common/session.h"
#include "scenes/quiz/question_set.h"
#include "scenes/quiz/quiz_set_choice.h"
#include "tests/quiz/quiz_fixture.h"
#include "tests/support/console_lines.h"

namespace lv::test {

namespace {

// Loads a set through the app's own services, so the asset root is the fixture folder.
struct SetLoading : testing::Test {
    // Must stay above app, whose initializer reads assets.root(): members are built in declaration
    // order and destroyed in reverse, so the folder also outlives the app.
    QuizAssets assets;
    std::unique_ptr<TestApp> app =
        std::make_unique<TestApp>(TestAppConfig{.assets = assets.root()});
    QuestionSet load(int set) { return loadQuestionSet(set, app->headless().services()); }
    // Returns the console texts that came since the last call, so a test calls it once at the
    // start to drop the startup lines and again after a load to see that load's own.
    std::vector<std::string> printed() {
        app->advance(0);  // collects what was printed since
        std::vector<std::string> out;
        for (const auto& l : app->takeNew()) {
            if (l.contains("console")) out.push_back(l["console"]);
        }
        return out;
    }
};

}  // namespace

TEST(QuestionSetFile, NamesTheFirstSetWithoutADigit) {
    EXPECT_EQ(questionSetFile(1), "quiz/quiz.xml");
    EXPECT_EQ(questionSetFile(2), "quiz/quiz2.xml");
    EXPECT_EQ(questionSetFile(3), "quiz/quiz3.xml");
    EXPECT_EQ(questionSetFile(4), "quiz/quiz4.xml");
    EXPECT_EQ(questionSetFile(5), "quiz/quiz5.xml");
}

TEST_F(SetLoading, EachNumberReadsItsOwnFileByPosition) {
    printed();
    for (int s = 1; s <= 5; ++s) {
        SCOPED_TRACE("set " + std::to_string(s));
        const QuestionSet set = load(s);
        ASSERT_TRUE(set.loaded());
        // The fixture files hold six questions each, but only 1 to 4 are read here; the surplus
        // two must not cause a diagnostic either.
        for (int n = 1; n <= 4; ++n) {
            EXPECT_EQ(set.text(n), fixtureText(s, n));
            EXPECT_EQ(set.picture(n), fixturePicture(s, n));
            for (int k = 1; k <= 4; ++k) EXPECT_EQ(set.answer(n, k), fixtureAnswer(s, n, k));
            EXPECT_EQ(set.correctAnswer(n), fixtureAnswer(s, n, n));
        }
    }
    EXPECT_TRUE(printed().empty()) << "a complete set needs no diagnostics";
}

TEST_F(SetLoading, AnswerTestIsExact) {
    // Fields go by position: text, picture, four answers, correct answer. The second question's
    // correct text equals none of its answers, the third's equals two of them, and the fourth is
    // written escaped because setXml copies fields as they are.
    FixtureQuestion q{{"Q", "quiz/p.png", "Sofa", "Lamp", "sofa", "Sofa ", "Sofa"}};
    FixtureQuestion none{{"Q", "quiz/p.png", "Sofa", "Lamp", "Fan", "Sink", "Sofa "}};
    FixtureQuestion twice{{"Q", "quiz/p.png", "Bed", "Fan", "Bed", "Sink", "Bed"}};
    FixtureQuestion entity{{"Q", "quiz/p.png", "A &amp; B", "B", "C", "D", "A &amp; B"}};
    assets.write("quiz/quiz.xml", setXml({q, none, twice, entity}));
    const QuestionSet set = load(1);
    struct Case {
        int question;
        std::string chosen;
        bool right;
    };
    const std::vector<Case> cases{
        {1, "Sofa", true},  {1, "sofa", false}, {1, "Sofa ", false},
        {1, "Lamp", false}, {2, "Sofa", false},  // correct text carries one trailing blank
        {3, "Bed", true},   {4, "A & B", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(set.isRight(c.question, c.chosen), c.right)
            << "question " << c.question << " \"" << c.chosen << "\"";
    }
    EXPECT_EQ(set.answer(1, 4), "Sofa ") << "blanks around a text are kept";
}

TEST_F(SetLoading, BadSetsReadAsEmptyAndSayWhy) {
    printed();
    assets.remove("quiz/quiz2.xml");
    assets.write("quiz/quiz3.xml", "<quiz><question><f>x</f></quiz>");
    // Question 1 is whole, question 2 stops after its second answer, and 3 and 4 are absent. That
    // gives the three diagnostics counted below, while question 1 stays usable.
    assets.write("quiz/quiz4.xml",
                 setXml({fixtureQuestion(4, 1), {{"Short", "quiz/pic_s4q1.png", "A", "B"}}}));
    assets.remove(fixturePicture(5, 2));

    for (int s : {2, 3}) {
        const QuestionSet set = load(s);
        EXPECT_FALSE(set.loaded());
        EXPECT_EQ(set.text(1), "");
        EXPECT_EQ(set.answer(4, 4), "");
        EXPECT_FALSE(set.isRight(1, "")) << "an unreadable set has no right answer";
        EXPECT_FALSE(printed().empty()) << "set " << s;
    }

    const QuestionSet four = load(4);
    EXPECT_TRUE(four.complete(1));
    EXPECT_FALSE(four.complete(2));
    EXPECT_EQ(four.answer(2, 2), "B");
    EXPECT_EQ(four.answer(2, 3), "");
    EXPECT_FALSE(four.isRight(2, "")) << "without a correct answer nothing is right";
    EXPECT_FALSE(four.isRight(3, ""));
    EXPECT_EQ(printed().size(), 3u) << "questions 2, 3 and 4 are incomplete or missing";

    load(5);
    const auto lines = printed();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(fixturePicture(5, 2)), std::string::npos) << lines[0];
}

namespace {

// Hands out the scripted values in order, whatever range is asked for, and records the seeds and
// ranges. A draw past the end of the script throws from at(), so with an empty script any draw
// fails the test.
class ScriptedRandom : public Random {
  public:
    explicit ScriptedRandom(std::vector<int> values) : values_(std::move(values)) {}
    void seed(std::uint64_t s) override { seeds.push_back(s); }
    int between(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        return values_.at(next_++);
    }
    std::vector<std::uint64_t> seeds;
    std::vector<std::pair<int, int>> ranges;

  private:
    std::vector<int> values_;
    std::size_t next_ = 0;
};

}  // namespace

TEST(ChooseQuizSet, KeepsTheThirdDrawAfterSeedingFromTheClock) {
    for (int drawn = 1; drawn <= 5; ++drawn) {
        Session session;
        // The 5 and 4 are draws to be thrown away. With drawn at 1, keeping the first or second
        // would give 5 or 4 instead of 1.
        ScriptedRandom random({5, 4, drawn});
        ConsoleLines console;
        EXPECT_EQ(chooseQuizSet(session, random, console, 1700000123), drawn);
        EXPECT_EQ(session.quizNumber, drawn);
        EXPECT_EQ(random.seeds, std::vector<std::uint64_t>{1700000123});
        EXPECT_EQ(random.ranges, (std::vector<std::pair<int, int>>(3, {1, 5})));
        ASSERT_EQ(console.lines.size(), 1u);
        EXPECT_NE(console.lines[0].find(std::to_string(drawn)), std::string::npos);
    }
}

TEST(ChooseQuizSet, ReusesASetAlreadyChosenWithoutDrawing) {
    Session session;
    session.quizNumber = 3;
    ScriptedRandom random({});
    ConsoleLines console;
    EXPECT_EQ(chooseQuizSet(session, random, console, 42), 3);
    EXPECT_EQ(session.quizNumber, 3);
    EXPECT_TRUE(random.seeds.empty());
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(console.lines.size(), 1u);
}

}  // namespace lv::test
