/*
 * Builds a temporary folder of quiz files with predictable texts and drives the app on it by a
 * clock counted from the quiz's opening. The same text helpers fill the files and serve the tests
 * as expected values, so a change to one moves both sides together. Call openQuiz before at() or
 * tapOn(), because it sets the zero point of their times.
 */
#include "tests/quiz/quiz_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenes/common/app_context.h"

namespace lv::test {

namespace fs = std::filesystem;

std::string fixtureText(int set, int n) {
    return "Set " + std::to_string(set) + " question " + std::to_string(n);
}

std::string fixturePicture(int set, int n) {
    return "quiz/pic_s" + std::to_string(set) + "q" + std::to_string(n) + ".png";
}

std::string fixtureAnswer(int set, int n, int position) {
    return "S" + std::to_string(set) + "Q" + std::to_string(n) + "A" + std::to_string(position);
}

FixtureQuestion fixtureQuestion(int set, int n) {
    FixtureQuestion q;
    q.fields = {fixtureText(set, n), fixturePicture(set, n)};
    for (int k = 1; k <= 4; ++k) q.fields.push_back(fixtureAnswer(set, n, k));
    // Wraps past the fourth question: 4 gives answer 4, while 5 gives (5 - 1) % 4 + 1 = 1.
    q.fields.push_back(fixtureAnswer(set, n, (n - 1) % 4 + 1));
    return q;
}

std::string setXml(const std::vector<FixtureQuestion>& questions) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const auto& q : questions) {
        xml += "  <question>\n";
        // Fields go in unescaped, so a text with an ampersand must arrive already written as an
        // entity.
        for (const auto& f : q.fields) xml += "    <f>" + f + "</f>\n";
        xml += "  </question>\n";
    }
    return xml + "</quiz>\n";
}

std::string fixtureSetXml(int set, int count) {
    std::vector<FixtureQuestion> qs;
    for (int n = 1; n <= count; ++n) qs.push_back(fixtureQuestion(set, n));
    return setXml(qs);
}

std::string setFileName(int set) {
    return set == 1 ? "quiz/quiz.xml" : "quiz/quiz" + std::to_string(set) + ".xml";
}

QuizAssets::QuizAssets() {
    for (int s = 1; s <= 5; ++s) {
        write(setFileName(s), fixtureSetXml(s, 6));
        // The loading tests ask of a picture only that it exists, so an empty file is enough.
        for (int n = 1; n <= 6; ++n) write(fixturePicture(s, n), "");
    }
}

void QuizAssets::write(const std::string& assetPath, const std::string& content) const {
    const fs::path p = fs::path(dir_.path()) / assetPath;
    fs::create_directories(p.parent_path());
    // Replaces a file that is already there; binary mode keeps the line ends as given on every
    // platform.
    std::ofstream(p, std::ios::binary) << content;
}

void QuizAssets::remove(const std::string& assetPath) const {
    fs::remove(fs::path(dir_.path()) / assetPath);
}

QuizApp::QuizApp(std::string platform) {
    // The assets member is declared before app, so the folder is already filled when its root is
    // passed on.
    app = std::make_unique<TestApp>(
        TestAppConfig{.platform = std::move(platform), .assets = assets.root()});
}

void QuizApp::openQuiz(std::optional<int> quizNumber) {
    // Without a number the session keeps what it holds, which may be no choice at all.
    if (quizNumber) app->context().session.quizNumber = *quizNumber;
    app->headless().engine().scenes().goTo("quizNew");
    opened = app->now();
}

void QuizApp::at(double ms) {
    const double wait = opened + ms - app->now();
    // A failure here leaves only this function: the test goes on with the clock where it was.
    ASSERT_GE(wait, 0) << "the clock cannot go back to " << ms;
    if (wait > 0) app->advance(wait);
}

Json QuizApp::element(const std::string& selector) {
    auto e = app->find(selector);
    EXPECT_TRUE(e.has_value()) << "no element " << selector << " at " << app->now() - opened;
    // The empty object lets the caller go on after the failure: alpha() then gives -1 and label()
    // its placeholder text.
    return e.value_or(Json::object());
}

Session& QuizApp::session() {
    return app->context().session;
}

double QuizApp::tapOn(const std::string& selector) {
    app->tapOn(selector);
    return app->now() - opened;
}

}  // namespace lv::test
