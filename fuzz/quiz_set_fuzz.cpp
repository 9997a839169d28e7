// The quiz set reader, through the quiz: an input is written as set 1, the quiz is played
// through with a different answer to each question, and the result screen reads the set again.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_app.h"
#include "fuzz/scratch.h"
#include "platform/services/xml.h"
#include "scenes/common/app_context.h"
#include "scenes/common/scene_names.h"
#include "scenes/quiz/question_set.h"

namespace {

struct Setup {
    lv::fuzz::Scratch scratch{"quiz-set"};
    lv::fuzz::AssetOverlay assets{LUMAVOC_FUZZ_ASSETS, scratch.file("assets")};
};

const char* const kAnswers[] = {"firstAnswerButton", "secondAnswerButton", "thirdAnswerButton",
                                "fourthAnswerButton"};

void readDirectly(std::string_view text) {
    const lv::QuestionSet set(lv::parseXml(std::string(text)));
    for (int q = -1; q <= lv::kQuestionsPerRun + 1; ++q) {
        (void)set.complete(q);
        (void)set.text(q);
        (void)set.picture(q);
        for (int position = 0; position <= 5; ++position) (void)set.answer(q, position);
        (void)set.isRight(q, set.correctAnswer(q));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readDirectly(text);

    setup.assets.replace(lv::questionSetFile(1), text);
    lv::fuzz::FuzzApp app({.assets = setup.assets.root(),
                           .dataDir = setup.scratch.file("data"),
                           .tempDir = setup.scratch.file("temp")});
    app.context().session.quizNumber = 1;
    app.context().standardSceneChange(lv::scene::kQuiz);
    app.run("wait 1000");
    app.run("dump");
    for (const char* answer : kAnswers) {
        app.run(std::string("tap-on ") + answer);
        app.run("dump");
        app.run("wait 2500");
    }
    app.run("wait 1000");
    app.run("dump");
    // The result screen's pop-up, on the platform that shares.
    app.run("tap-on Share to Facebook");
    app.run("wait 1000");
    app.run("tap-on Menu");
    app.run("wait 600");
    app.run("dump");
    return 0;
}
