/*
 * Reads the service settings from JSON over the defaults built into Settings. load() takes in the
 * whole file and hands its text to parse(), which goes through a table of keys and replaces the
 * member behind each one that holds a text. A problem costs only the values it concerns, so a bad
 * file or key still yields a filled Settings.
 */
#include "platform/services/settings.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/services/console.h"

namespace lv {

namespace {

// Each key once, with the member it fills.
const std::pair<const char*, std::string Settings::*> kKeys[] = {
    {"facebookAppId", &Settings::facebookAppId},
    {"graphServiceAddress", &Settings::graphServiceAddress},
    {"facebookDialogAddress", &Settings::facebookDialogAddress},
    {"appStoreLink", &Settings::appStoreLink},
    {"appIconImage", &Settings::appIconImage},
    {"adPublisherIdAndroid", &Settings::adPublisherIdAndroid},
    {"adPublisherIdIphone", &Settings::adPublisherIdIphone},
    {"otherAppsWebsite", &Settings::otherAppsWebsite},
    {"otherAppsAppStore", &Settings::otherAppsAppStore},
    {"otherAppsPlayStore", &Settings::otherAppsPlayStore},
    {"credits", &Settings::credits},
};

void say(Console* console, const std::string& line) {
    // Without a console the message is dropped and the defaults apply just the same.
    if (console) console->print(line);
}

}  // namespace

Settings Settings::parse(const std::string& json, Console* console, const std::string& what) {
    Settings s;
    // With exceptions off, malformed text gives a discarded value instead of a throw. The check
    // below also turns down valid JSON such as [] whose top level is not an object.
    const auto doc = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) {
        say(console, what + ": not a JSON object; using the built-in settings");
        return s;
    }
    // Goes by the table and not by the document, so keys it does not list are ignored without a
    // message. An empty text in the file still replaces the default.
    for (const auto& [key, member] : kKeys) {
        auto it = doc.find(key);
        if (it == doc.end()) {
            say(console, what + ": no \"" + key + "\"; using the built-in value");
        } else if (!it->is_string()) {
            say(console, what + ": \"" + key + "\" is not a text; using the built-in value");
        } else {
            s.*member = it->get<std::string>();
        }
    }
    return s;
}

Settings Settings::load(const std::string& path, Console* console) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        say(console, path + ": cannot be read; using the built-in settings");
        return {};
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), console, path);
}

}  // namespace lv
