/*
 * Answers sign-in, download and banner calls with at most a console line built from the arguments,
 * then returns. No state is kept between calls, so they may come in any order.
 */
#include "platform/sdl/placeholder_services.h"

#include "platform/services/console.h"

namespace lv {

void PlaceholderFacebook::login(const std::string& appId, const std::vector<std::string>&,
                                FacebookListener) {
    console_.print("Facebook sign-in is not available in this build (app " + appId + ")");
}

void PlaceholderFacebook::request(const std::string& path, const std::string& method,
                                  const std::map<std::string, std::string>&) {
    console_.print("Facebook request " + method + " " + path + " is not available in this build");
}

// The completion callback is destroyed uncalled, so a caller must not depend on it to go on.
void PlaceholderDownloader::download(const std::string& url, const std::string& fileName,
                                     std::function<void(bool)>) {
    console_.print("Download of " + url + " into " + fileName + " is not available in this build");
}

void PlaceholderAdBanner::start(const std::map<std::string, std::string>&) {
    console_.print("Ad banner service is not available in this build");
}

// Silent, so repeated showing adds nothing to the console.
void PlaceholderAdBanner::show(double, double, double, double) {}

void PlaceholderAdBanner::hide() {}

}  // namespace lv
