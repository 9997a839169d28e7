/*
 * Checks the spelling of numbers in the three languages in two ways. A table fixes the exact words
 * where the patterns change, and a sweep from 1 to 999 shows that no number is left without words
 * or shares them with another. Numbers outside that range must give an empty string.
 */
#include "scenes/parents/number_words.h"

#include <gtest/gtest.h>

#include <set>

#include "tests/support/shipped_language.h"

namespace lv {
namespace {

TEST(NumberWords, InTheThreeLanguages) {
    struct Case {
        int number;
        const char* english;
        const char* malay;
        const char* chinese;
    };
    // The rows cover the irregular forms: Chinese 10 is 十 but 110 ends in 一十, and 101 needs 零 for
    // the empty tens; Malay has sebelas for 11 and seratus for 100.
    const Case cases[] = {
        {21, "twenty-one", "dua puluh satu", "二十一"},
        {30, "thirty", "tiga puluh", "三十"},
        {47, "forty-seven", "empat puluh tujuh", "四十七"},
        {58, "fifty-eight", "lima puluh lapan", "五十八"},
        {80, "eighty", "lapan puluh", "八十"},
        {99, "ninety-nine", "sembilan puluh sembilan", "九十九"},
        {7, "seven", "tujuh", "七"},
        {10, "ten", "sepuluh", "十"},
        {11, "eleven", "sebelas", "十一"},
        {15, "fifteen", "lima belas", "十五"},
        {100, "one hundred", "seratus", "一百"},
        {101, "one hundred and one", "seratus satu", "一百零一"},
        {110, "one hundred and ten", "seratus sepuluh", "一百一十"},
        {115, "one hundred and fifteen", "seratus lima belas", "一百一十五"},
        {300, "three hundred", "tiga ratus", "三百"},
        {307, "three hundred and seven", "tiga ratus tujuh", "三百零七"},
        {347, "three hundred and forty-seven", "tiga ratus empat puluh tujuh", "三百四十七"},
        {520, "five hundred and twenty", "lima ratus dua puluh", "五百二十"},
        {999, "nine hundred and ninety-nine", "sembilan ratus sembilan puluh sembilan",
         "九百九十九"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberInWords(c.number, test::shipped(3)), c.english);
        EXPECT_EQ(numberInWords(c.number, test::shipped(4)), c.malay);
        EXPECT_EQ(numberInWords(c.number, test::shipped(5)), c.chinese);
    }
}

TEST(NumberWords, EveryNumberHasWordsOfItsOwnAndNothingOutsideTheRange) {
    for (int language : {3, 4, 5}) {
        // A fresh set for each language, as words need to be unique only within one.
        std::set<std::string> seen;
        for (int n = 1; n <= 999; ++n) {
            const auto words = numberInWords(n, test::shipped(language));
            EXPECT_FALSE(words.empty()) << n;
            EXPECT_TRUE(seen.insert(words).second) << words;
        }
        // 1047 would catch a conversion that drops the thousands and answers with the words for
        // 47.
        for (int n : {-1, 0, 1000, 1047})
            EXPECT_EQ(numberInWords(n, test::shipped(language)), "") << n;
    }
    // A stored value of 9, which is none of the three above, still gives English words.
    EXPECT_EQ(numberInWords(47, shippedLanguages().fromStored(9)), "forty-seven");
}

}  // namespace
}  // namespace lv
