/*
 * Gives access to the menu scene through the Scene interface alone.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"

namespace lv {

std::unique_ptr<Scene> makeMenuScene(AppContext& ctx);

}  // namespace lv
