// The quiz reads each question aloud as its picture comes up, and again when the child taps
// the picture, in the language the menu found stored; quick arrow taps read out only the
// question they end on.
#include <gtest/gtest.h>

#include "progress/progress_store.h"
#include "scenes/common/app_context.h"
#include "tests/quiz/quiz_fixture.h"

namespace lv::test {
namespace {

std::string prompt(int set, int n, const std::string& code = "en") {
    return "Sound/prompts/set-" + std::to_string(set) + "-question-" + std::to_string(n) + "-" +
           code + ".mp3";
}

// The sound files played since the quiz was opened, with their times from its opening.
std::vector<std::pair<double, std::string>> heard(QuizApp& q) {
    std::vector<std::pair<double, std::string>> out;
    for (const Json& e : q.app->events("sound")) {
        if (e["t"].get<double>() >= q.opened) {
            out.emplace_back(e["t"].get<double>() - q.opened, e["file"].get<std::string>());
        }
    }
    return out;
}

using Heard = std::vector<std::pair<double, std::string>>;

TEST(QuizPrompt, EachQuestionIsReadAsItsPictureComesUp) {
    QuizApp q;
    q.openQuiz(2);
    q.at(799);
    EXPECT_TRUE(heard(q).empty());
    q.at(800);
    EXPECT_EQ(heard(q), (Heard{{800, prompt(2, 1)}}));
    const double answered = q.tapOn("firstAnswerButton");
    // The automatic advance at 2000 ms fades the next picture in from 300 ms.
    q.at(answered + 2300);
    EXPECT_EQ(heard(q), (Heard{{800, prompt(2, 1)},
                               {answered, "Sound/answerChoosen.mp3"},
                               {answered + 2300, prompt(2, 2)}}));
}

TEST(QuizPrompt, QuickArrowTapsReadOnlyTheQuestionTheyEndOn) {
    QuizApp q;
    q.openQuiz(1);
    q.at(1000);
    q.tapOn("nextButton");
    q.at(1300);
    const double last = q.tapOn("nextButton");
    q.at(last + 5000);
    EXPECT_EQ(heard(q), (Heard{{800, prompt(1, 1)}, {last + 1100, prompt(1, 3)}}));
}

TEST(QuizPrompt, TappingThePictureAsksTheQuestionAgain) {
    QuizApp q;
    q.openQuiz(4);
    q.at(900);
    // The fixture's prompt files are not there, so the first reading has no length and has
    // ended at once: the tap starts it anew.
    const double tapped = q.tapOn(fixturePicture(4, 1));
    EXPECT_EQ(heard(q), (Heard{{800, prompt(4, 1)}, {tapped, prompt(4, 1)}}));
}

TEST(QuizPrompt, SpeaksInTheLanguageTheMenuFoundStored) {
    QuizApp q;
    q.app->context().openProgress()->writeLanguage(5);
    // The menu reads the store each time it is built; the quiz is opened from it.
    q.app->context().standardSceneChange("Living Hall");
    q.app->context().standardSceneChange("menu");
    q.openQuiz(3);
    q.at(800);
    EXPECT_EQ(heard(q), (Heard{{800, prompt(3, 1, "cn")}}));
}

TEST(QuizPrompt, MutedSoundsMuteTheQuestionsToo) {
    QuizApp q;
    q.app->context().muting.follow({.music = true, .sounds = false});
    q.openQuiz(1);
    q.at(800);
    const auto events = q.app->events("sound");
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back()["file"], prompt(1, 1));
    EXPECT_EQ(events.back()["muted"], true);
}

}  // namespace
}  // namespace lv::test
