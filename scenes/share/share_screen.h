#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/engine/scene.h"
#include "platform/services/settings.h"
#include "scenes/common/app_context.h"

namespace lv {

// The share status screen, `mainScreen`: shows the text to share (the scene parameter
// `sharingText`) and posts it to the user's feed with the app's name, caption, link and icon.
std::unique_ptr<Scene> makeShareScreen(AppContext& ctx);

// The five fields of the feed post; `message` is the sharing text exactly as given.
std::map<std::string, std::string> feedPostFields(const std::string& sharingText,
                                                  const Settings& settings);

}  // namespace lv
