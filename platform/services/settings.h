#pragma once

#include <string>

namespace lv {

class Console;

// The identities and addresses of the outside services. The app ships defaults; a settings
// file (JSON, the same keys) replaces any of them.
struct Settings {
    std::string facebookAppId = "284519637402815";
    std::string graphServiceAddress = "https://graph.facebook.com";
    std::string facebookDialogAddress = "https://www.facebook.com/dialog/oauth";
    std::string appStoreLink = "https://apps.apple.com/app/lumavoc/id6470213958";
    std::string appIconImage = "https://www.quorvix.com/apps/lumavoc/icon-512.png";
    std::string adPublisherIdAndroid = "5f2c8a91d4e3b07a6c19e8f2";
    std::string adPublisherIdIphone = "a93e6d0c1b7f4528e0d6c3b9";
    std::string otherAppsWebsite = "https://www.quorvix.com/apps";
    std::string otherAppsAppStore = "https://apps.apple.com/developer/quorvix/id1550412987";
    std::string otherAppsPlayStore = "https://play.google.com/store/search?q=Quorvix&c=apps";
    // Wraps in the info pop-up's narrow box one name to a line.
    std::string credits = "Aina Rahmawati, Tan Wei Jie, Kavitha Raj";

    // Reads `path` over the defaults. A file that is missing or malformed, or a key of the
    // wrong type, is reported on the console and leaves the defaults in place.
    static Settings load(const std::string& path, Console* console);
    static Settings parse(const std::string& json, Console* console, const std::string& what);
};

}  // namespace lv
