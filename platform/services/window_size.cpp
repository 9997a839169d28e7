/*
 * Splits a text at its first x and accepts it only when both sides are whole numbers from 1 to
 * 16384.
 */
#include "platform/services/window_size.h"

#include <charconv>

namespace lv {

std::optional<WindowSize> parseWindowSize(const std::string& text) {
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    auto number = [](const char* first, const char* last) -> std::optional<int> {
        int v = 0;
        auto [end, ec] = std::from_chars(first, last, v);
        // The end check turns down leftovers: in "800x600x2" the height part "600x2" stops at its
        // x. An empty side fails with an error code.
        if (ec != std::errc{} || end != last || v <= 0 || v > 16384) return std::nullopt;
        return v;
    };
    const char* begin = text.data();
    auto w = number(begin, begin + x);
    auto h = number(begin + x + 1, begin + text.size());
    if (!w || !h) return std::nullopt;
    return WindowSize{*w, *h};
}

}  // namespace lv
