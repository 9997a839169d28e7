#pragma once

#include <optional>
#include <string>

#include "platform/services/settings.h"

namespace lv {

// The page with the maker's other apps for this platform; none where there is no such page.
std::optional<std::string> otherAppsAddress(const std::string& platformName,
                                            const Settings& settings);

}  // namespace lv
