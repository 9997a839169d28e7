#include "scenes/quiz/quiz_scene.h"

#include "scenes/stub_scene.h"

namespace lv {

std::unique_ptr<Scene> makeQuizScene(AppContext& ctx) {
    return std::make_unique<StubScene>(ctx, "quizNew");
}

}  // namespace lv
