#pragma once

#include <optional>
#include <string_view>

namespace lv {

// A decimal number that fills the whole text, read as std::from_chars reads one (no leading
// '+' or blank, no hexadecimal, nothing out of range), whatever the C library's locale. Not
// every standard library of the toolchains the app is built with has from_chars for double.
std::optional<double> parseDecimal(std::string_view text);

}  // namespace lv
