#include "scenes/common/app_context.h"

#include "scenes/common/scene_names.h"

namespace lv {

namespace {
constexpr double kFadeMs = 500;
}

std::unique_ptr<ProgressStore> AppContext::openProgress() {
    return ProgressStore::open(services.system.documentsDir(), services.console, progressMemory);
}

void AppContext::standardSceneChange(const std::string& name) {
    engine.scenes().removeAll();
    engine.scenes().goTo(name, Transition::fade(kFadeMs));
}

void AppContext::goToShareScreen(const std::string& sharingText) {
    engine.scenes().goTo(scene::kShareScreen, Transition::fade(kFadeMs),
                         {{"sharingText", sharingText}});
}

void AppContext::quizHandOver() {
    // The result scene reads quizNumber while it is created, inside goTo; only then is the
    // field cleared.
    auto& scenes = engine.scenes();
    scenes.goTo(scene::kQuizResult, Transition::fade(kFadeMs));
    scenes.removeOne(scene::kQuiz);
    session.questionNumber = 1;
    scenes.removeAll();
    session.quizNumber.reset();
}

}  // namespace lv
