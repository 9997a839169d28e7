#include "scenes/share/profile_picture.h"

#include <nlohmann/json.hpp>

#include "platform/services/file_names.h"
#include "platform/services/url_text.h"

namespace lv {

namespace {

// An integer is accepted as its decimal text, so 42 and "42" read alike. Null, fractions and other
// kinds count as missing.
std::optional<std::string> textField(const nlohmann::json& record, const char* key) {
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return it->dump();
    return std::nullopt;
}

}  // namespace

bool readProfileResponse(const std::string& response, UserData& profile) {
    const auto doc = nlohmann::json::parse(response, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, malformed text yields a discarded value that must be tested here. On
    // false the profile is left untouched; on true all three fields are overwritten, with none
    // where the reply lacks one.
    if (doc.is_discarded() || !doc.is_object()) return false;
    profile.firstName = textField(doc, "first_name");
    profile.lastName = textField(doc, "last_name");
    profile.id = textField(doc, "id");
    return true;
}

std::optional<std::string> profilePictureFileName(const UserData& profile) {
    // All three parts are required. They are joined without a separator, so parts that come out as
    // A, B and 7 give AB7.png.
    if (!profile.firstName || !profile.lastName || !profile.id) return std::nullopt;
    return toPlainFileName(*profile.firstName) + toPlainFileName(*profile.lastName) +
           toPlainFileName(*profile.id) + ".png";
}

void keepProfilePicture(AppContext& ctx, const UserData& profile, std::function<void()> then) {
    const auto fileName = profilePictureFileName(profile);
    if (!fileName) return then();
    Services& s = ctx.services;
    // Without a temporary folder of its own the run keeps no picture and shares without one.
    if (s.system.tempDir().empty()) return then();
    if (s.system.canRead(s.system.tempDir() + "/" + *fileName)) return then();

    const std::string url =
        s.settings.graphServiceAddress + "/" + percentEncode(*profile.id) + "/picture";
    // The completion touches only what lives as long as the app, so it may run after the
    // scene that asked for it has gone.
    s.downloader.download(
        url, *fileName,
        [&s, then = std::move(then)](bool ok) {
            if (ok) {
                s.console.print("Profile picture downloaded successfully");
            } else {
                s.system.alert("Network Error",
                               "Download of profile picture failed, please check your network "
                               "connection",
                               {"OK"});
            }
            then();
        },
        ctx.lifetime);
}

}  // namespace lv
