#pragma once

#include <string>

namespace lv {

// A whole number from 1 to 999 written in words, as the parental gate asks for it: "three
// hundred and forty-seven" (language index 3), "tiga ratus empat puluh tujuh" (4), "三百四十七"
// (5). Any other language index reads as English; a number outside 1 to 999 gives an empty
// text.
std::string numberInWords(int number, int languageIndex);

}  // namespace lv
