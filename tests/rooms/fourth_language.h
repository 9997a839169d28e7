#pragma once

#include <string>

#include "scenes/common/language.h"

namespace lv::test {

// The shipped three and a made-up fourth, Zedish: code "zz", stored as 6, its words in field 8
// of a word list item (after the overlay's coordinates), read by grown-ups whose system says
// "zz". Its word list and a voice file lie in kFourthLanguageAssets.
const Languages& fourLanguages();
const Language& zedish();

// The fixture folder of the fourth language's files, laid out as the assets are.
inline const std::string kFourthLanguageAssets =
    LUMAVOC_SOURCE_DIR "/tests/rooms/fixtures/fourth_language";

}  // namespace lv::test
