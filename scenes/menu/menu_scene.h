#pragma once

#include <memory>
#include <string>

#include "app/app_context.h"
#include "platform/engine/scene.h"

namespace lv {

std::unique_ptr<Scene> makeMenuScene(AppContext& ctx);

}  // namespace lv
