#include "scenes/parents/number_words.h"

#include <array>

#include "scenes/common/language.h"

namespace lv {

namespace {

constexpr std::array<const char*, 10> kEnglishOnes = {"",     "one", "two",   "three", "four",
                                                      "five", "six", "seven", "eight", "nine"};
constexpr std::array<const char*, 10> kEnglishTens = {
    "", "", "twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
constexpr std::array<const char*, 10> kMalayDigits = {"",     "satu", "dua",   "tiga",  "empat",
                                                      "lima", "enam", "tujuh", "lapan", "sembilan"};
constexpr std::array<const char*, 10> kChineseDigits = {"",   "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};

std::string english(int tens, int ones) {
    std::string words = kEnglishTens[tens];
    if (ones > 0) words += std::string("-") + kEnglishOnes[ones];
    return words;
}

std::string malay(int tens, int ones) {
    std::string words = std::string(kMalayDigits[tens]) + " puluh";
    if (ones > 0) words += std::string(" ") + kMalayDigits[ones];
    return words;
}

std::string chinese(int tens, int ones) {
    return std::string(kChineseDigits[tens]) + "十" + kChineseDigits[ones];
}

}  // namespace

std::string numberInWords(int number, int languageIndex) {
    if (number < 21 || number > 99) return "";
    const int tens = number / 10;
    const int ones = number % 10;
    if (languageIndex == language::kMalay) return malay(tens, ones);
    if (languageIndex == language::kChinese) return chinese(tens, ones);
    return english(tens, ones);
}

}  // namespace lv
