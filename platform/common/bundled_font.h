#pragma once

#include <optional>
#include <string>

#include "platform/common/font_locator.h"

namespace lv {

// The faces a build ships with the app itself, cut to the characters it shows
// (tools/web/subset-font): FOLDER/lumavoc-regular.otf and, when there, lumavoc-bold.otf.
// Nothing when the folder has no regular face.
std::optional<FontChoice> bundledAppFont(const std::string& folder);

// Where the installed program's own faces lie: PREFIX/share/lumavoc/fonts beside
// PREFIX/bin/lumavoc. Empty when the program's folder cannot be known.
std::string installedFontFolder(const std::string& programDir);

}  // namespace lv
