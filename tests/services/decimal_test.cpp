// Numbers in the word lists, read alike by every build.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/services/decimal.h"

namespace lv {
namespace {

// The whole text has to be a number: a leading plus, a space at either end, a bare exponent, a hex
// prefix or a decimal comma gives nullopt. So does 1e999, which is well formed but too large for a
// double.
TEST(Decimal, ReadsWhatFromCharsReads) {
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"172.5", 172.5},
        {"-3", -3.0},
        {"0", 0.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"2E-2", 0.02},
        {"", std::nullopt},
        {"+1", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"1e", std::nullopt},
        {"0x10", std::nullopt},
        {"-0x1p3", std::nullopt},
        {"12px", std::nullopt},
        {"1,5", std::nullopt},
        {"1e999", std::nullopt},
        {"-", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDecimal(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace lv
