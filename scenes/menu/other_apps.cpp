/*
 * Picks the address from the settings by the platform's exact, case-sensitive name; both desktop
 * systems share the website, and an unknown name gives no address.
 */
#include "scenes/menu/other_apps.h"

namespace lv {

std::optional<std::string> otherAppsAddress(const std::string& platformName,
                                            const Settings& settings) {
    if (platformName == "Mac OS X" || platformName == "Win") return settings.otherAppsWebsite;
    if (platformName == "iPhone OS") return settings.otherAppsAppStore;
    if (platformName == "Android") return settings.otherAppsPlayStore;
    return std::nullopt;
}

}  // namespace lv
