#pragma once

#include <optional>
#include <string>

#include "platform/common/font_locator.h"

namespace lv {

// The faces fontconfig chose, kept in a small file so that later starts skip fontconfig. The
// file names each face's file with its size and modification time; when any face file has
// gone or changed since, the kept choice does not count and fontconfig is asked again.
//
// Where the choice is kept: $XDG_CACHE_HOME/lumavoc/font-choice, else
// ~/.cache/lumavoc/font-choice; empty when neither can be known.
std::string defaultFontChoiceFile();

// The kept choice, when the file is readable, well formed and its faces are unchanged.
std::optional<FontChoice> readFontChoice(const std::string& file);
// Keeps the choice for later starts; false when it cannot (a start without it still works).
bool writeFontChoice(const std::string& file, const FontChoice& choice);

}  // namespace lv
