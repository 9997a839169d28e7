#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/common/session.h"
#include "tests/support/test_app.h"

namespace lv::test {

// One question as it is written into a set file: text, picture, four answers, correct answer.
struct FixtureQuestion {
    std::vector<std::string> fields;
};

// Question n of set s: texts that name their set and question, so a test can tell which file
// and which question is on screen. The right answer of question n is answer n.
FixtureQuestion fixtureQuestion(int set, int n);
std::string fixtureAnswer(int set, int n, int position);
std::string fixturePicture(int set, int n);
std::string fixtureText(int set, int n);

// The XML of a set holding these questions.
std::string setXml(const std::vector<FixtureQuestion>& questions);
// A well-formed set of `count` fixture questions.
std::string fixtureSetXml(int set, int count = 4);

// An asset folder for the quiz: all five sets written from the fixtures (each with its own
// texts) and their pictures present, unless a test writes or removes files itself.
class QuizAssets {
  public:
    QuizAssets();
    const std::string& root() const { return dir_.path(); }
    void write(const std::string& assetPath, const std::string& content) const;
    void remove(const std::string& assetPath) const;

  private:
    TempDir dir_;
};

// The app on fixture quiz assets, with helpers to open the quiz and step its clock.
class QuizApp {
  public:
    explicit QuizApp(std::string platform = "Linux");

    // Goes straight to the quiz, as the menu's unlocked quiz button would, and notes the time.
    void openQuiz(std::optional<int> quizNumber = std::nullopt);
    // Moves the clock to `ms` after the quiz was opened.
    void at(double ms);
    // Taps the element `selector` and says at what time, counted from the quiz's opening.
    double tapOn(const std::string& selector);

    // The front-most element `selector` of a fresh dump; a failure and null when there is none.
    Json element(const std::string& selector);
    double alpha(const std::string& selector) { return element(selector).value("alpha", -1.0); }
    bool shows(const std::string& selector) { return app->find(selector).has_value(); }
    std::string label(const std::string& selector) {
        return element(selector).value("label", std::string("<none>"));
    }
    Session& session();

    QuizAssets assets;
    std::unique_ptr<TestApp> app;
    double opened = 0;
};

std::string setFileName(int set);

inline const std::vector<std::string> kAnswerButtons{"firstAnswerButton", "secondAnswerButton",
                                                     "thirdAnswerButton", "fourthAnswerButton"};

}  // namespace lv::test
