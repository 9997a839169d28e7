#pragma once

#include <string>

namespace lv {

struct Language;

// A whole number from 1 to 999 written in words, as the parental gate asks for it: "three
// hundred and forty-seven", "tiga ratus empat puluh tujuh", "三百四十七". A number outside 1 to
// 999 gives an empty text.
std::string numberInWords(int number, const Language& language);

// The shipped languages' ways of saying a number, for the table of languages. Each takes the
// hundreds and what is below a hundred, for a number from 1 to 999.
namespace number_words {
std::string english(int hundreds, int below);
std::string malay(int hundreds, int below);
std::string chinese(int hundreds, int below);
}  // namespace number_words

}  // namespace lv
