/*
 * Turns a whole number from 1 to 999 into words by splitting it into its hundreds and what is
 * below a hundred, and handing both to the function the language carries. The range is checked
 * only at that entry, so the language functions index their tables unchecked and rely on hundreds
 * from 0 to 9 and a rest from 0 to 99.
 */
#include "scenes/parents/number_words.h"

#include <array>

#include "scenes/common/language.h"

namespace lv {

namespace {

// Indexed by the number itself; the empty first entry only keeps the places right.
constexpr std::array<const char*, 20> kEnglishBelowTwenty = {
    "",         "one",     "two",     "three",     "four",     "five",    "six",
    "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
    "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
constexpr std::array<const char*, 10> kEnglishTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array<const char*, 10> kMalayDigits = {"",     "satu", "dua",   "tiga",  "empat",
                                                      "lima", "enam", "tujuh", "lapan", "sembilan"};
constexpr std::array<const char*, 10> kChineseDigits = {"",   "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};

// Ten and eleven have words of their own, 12 to 19 put the ones before "belas" (15 is "lima
// belas"), and from 20 the tens come first: 47 is "empat puluh tujuh".
std::string malayBelowHundred(int below) {
    const int tens = below / 10;
    const int ones = below % 10;
    if (below < 10) return kMalayDigits[below];
    if (below == 10) return "sepuluh";
    if (below == 11) return "sebelas";
    if (tens == 1) return std::string(kMalayDigits[ones]) + " belas";
    std::string words = std::string(kMalayDigits[tens]) + " puluh";
    if (ones > 0) words += std::string(" ") + kMalayDigits[ones];
    return words;
}

}  // namespace

namespace number_words {

// 347 becomes "three hundred", " and ", "forty", "-seven"; 300 stops before the "and", and 40 gets
// no hyphen.
std::string english(int hundreds, int below) {
    std::string words;
    if (hundreds > 0) words = std::string(kEnglishBelowTwenty[hundreds]) + " hundred";
    if (below == 0) return words;
    if (hundreds > 0) words += " and ";
    if (below < 20) return words + kEnglishBelowTwenty[below];
    words += kEnglishTens[below / 10];
    if (below % 10 > 0) words += std::string("-") + kEnglishBelowTwenty[below % 10];
    return words;
}

// One hundred is the single word "seratus"; from two on the digit stands before "ratus".
std::string malay(int hundreds, int below) {
    std::string words;
    if (hundreds == 1) words = "seratus";
    if (hundreds > 1) words = std::string(kMalayDigits[hundreds]) + " ratus";
    if (below == 0) return words;
    if (hundreds > 0) words += " ";
    return words + malayBelowHundred(below);
}

std::string chinese(int hundreds, int below) {
    const int tens = below / 10;
    const int ones = below % 10;
    std::string words;
    if (hundreds > 0) words = std::string(kChineseDigits[hundreds]) + "百";
    if (below == 0) return words;
    // A gap in the tens is said: 三百零七. Ten alone starts a number bare (十五) and is counted
    // after hundreds (一百一十五).
    if (hundreds > 0 && tens == 0) return words + "零" + kChineseDigits[ones];
    // 15 skips the digit and gives 十五, 115 keeps it and gives 一百一十五.
    if (tens > 1 || (tens == 1 && hundreds > 0)) words += kChineseDigits[tens];
    if (tens > 0) words += "十";
    // Round tens end here with the empty entry for zero: 20 is 二十.
    return words + kChineseDigits[ones];
}

}  // namespace number_words

std::string numberInWords(int number, const Language& language) {
    if (number < 1 || number > 999) return "";
    return language.numberInWords(number / 100, number % 100);
}

}  // namespace lv
