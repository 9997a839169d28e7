#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scenes/common/app_context.h"
#include "scenes/common/session.h"

namespace lv {

// Reads a profile response into `profile`. A JSON record replaces all three fields, and a key
// it lacks leaves that field empty; a text that is not a JSON record changes nothing and gives
// false. A field holds text; a whole number is taken as its digits, any other value as absent.
bool readProfileResponse(const std::string& response, UserData& profile);

// The cached picture's file name: first name, last name and id joined, with ".png". Every byte
// that is not an ASCII letter or digit becomes "_", so the name is always one plain file name
// inside the temporary directory. None while the profile lacks a field.
std::optional<std::string> profilePictureFileName(const UserData& profile);

// Keeps a copy of the profile's picture in the temporary directory: nothing to do when the
// profile is incomplete or the file is there already; otherwise one download, and on failure
// the "Network Error" alert. `then` runs once the picture step is over, without waiting for
// the alert.
void keepProfilePicture(AppContext& ctx, const UserData& profile, std::function<void()> then);

}  // namespace lv
