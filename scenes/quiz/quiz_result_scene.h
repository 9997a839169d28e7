#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"

namespace lv {

// The result `quizResult`: the four pictures of the run's set fly into their boxes with the
// correct answers under them, and the congratulations pop-up follows.
std::unique_ptr<Scene> makeQuizResultScene(AppContext& ctx);

}  // namespace lv
