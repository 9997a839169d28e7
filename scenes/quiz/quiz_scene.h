#pragma once

#include <memory>
#include <string>

#include "app/app_context.h"
#include "platform/engine/scene.h"

namespace lv {

// The quiz `quizNew`: four questions of the run's set on an open book, answered with four
// buttons and browsed with two arrows; the fourth answer hands over to `quizResult`.
std::unique_ptr<Scene> makeQuizScene(AppContext& ctx);

}  // namespace lv
