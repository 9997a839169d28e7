/*
 * Turns away by hand forms that strtod would take but this parser must not, then converts a copy
 * with strtod and checks that all of it was used.
 */
#include "platform/services/decimal.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

namespace lv {

std::optional<double> parseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.front() == '\t' ||
        text.front() == '\n' || text.front() == '\r' || text.front() == '\f' ||
        text.front() == '\v') {
        return std::nullopt;
    }
    // Dropping one minus first lets "-0x10" be caught like "0x10".
    const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        return std::nullopt;
    }
    // strtod reads the locale's decimal point; the text always has '.'.
    std::string copy(text);
    const char point = *std::localeconv()->decimal_point;
    if (point != '.') {
        for (char& c : copy) {
            if (c == '.') c = point;
        }
    }
    // strtod sets errno only on failure, so a leftover ERANGE would spoil a good result.
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    // With "1.5kg" the end stops at the k, so the text is refused.
    if (end != copy.c_str() + copy.size() || errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace lv
