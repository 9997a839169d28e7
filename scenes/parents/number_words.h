#pragma once

#include <string>

namespace lv {

// A whole number from 21 to 99 written in words, as the parental gate asks for it: "forty-seven"
// (language index 3), "empat puluh tujuh" (4), "四十七" (5). Any other language index reads as
// English; a number outside 21 to 99 gives an empty text.
std::string numberInWords(int number, int languageIndex);

}  // namespace lv
