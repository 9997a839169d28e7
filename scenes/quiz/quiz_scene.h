#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"

namespace lv {

// The quiz `quizNew`: four questions of the run's set on an open book, answered with four
// buttons and browsed with two arrows; the fourth answer hands over to `quizResult`.
std::unique_ptr<Scene> makeQuizScene(AppContext& ctx);

}  // namespace lv
