#include "scenes/quiz/quiz_result_scene.h"

#include "scenes/stub_scene.h"

namespace lv {

std::unique_ptr<Scene> makeQuizResultScene(AppContext& ctx) {
    return std::make_unique<StubScene>(ctx, "quizResult");
}

}  // namespace lv
