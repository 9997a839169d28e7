/*
 * Checks numberInWords for the language values 3, 4 and 5. A table fixes sample phrases; a sweep
 * from 21 to 99 then requires a filled phrase for each number, while sampled numbers outside that
 * range must give an empty string.
 */
#include "scenes/parents/number_words.h"

#include <gtest/gtest.h>

#include <set>

namespace lv {
namespace {

TEST(NumberWords, InTheThreeLanguages) {
    struct Case {
        int number;
        const char* english;
        const char* malay;
        const char* chinese;
    };
    const Case cases[] = {
        {21, "twenty-one", "dua puluh satu", "二十一"},
        {30, "thirty", "tiga puluh", "三十"},
        {47, "forty-seven", "empat puluh tujuh", "四十七"},
        {58, "fifty-eight", "lima puluh lapan", "五十八"},
        {80, "eighty", "lapan puluh", "八十"},
        {99, "ninety-nine", "sembilan puluh sembilan", "九十九"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberInWords(c.number, 3), c.english);
        EXPECT_EQ(numberInWords(c.number, 4), c.malay);
        EXPECT_EQ(numberInWords(c.number, 5), c.chinese);
    }
}

TEST(NumberWords, EveryNumberHasWordsOfItsOwnAndNothingOutsideTheRange) {
    for (int language : {3, 4, 5}) {
        std::set<std::string> seen;
        for (int n = 21; n <= 99; ++n) {
            const auto words = numberInWords(n, language);
            EXPECT_FALSE(words.empty()) << n;
            // insert returns false in second for a phrase already in the set, so two numbers
            // sharing words within one language fail here.
            EXPECT_TRUE(seen.insert(words).second) << words;
        }
        for (int n : {-1, 0, 7, 20, 100, 147}) EXPECT_EQ(numberInWords(n, language), "") << n;
    }
    // A language value outside the three falls back to the English words.
    EXPECT_EQ(numberInWords(47, 9), "forty-seven");
}

}  // namespace
}  // namespace lv
