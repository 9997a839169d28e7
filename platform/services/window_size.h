#pragma once

#include <optional>
#include <string>

namespace lv {

struct WindowSize {
    int width = 1024;
    int height = 768;
};

// The smallest window the canvas is stretched over: half the canvas on each axis, below which
// the words under the object buttons stop being readable.
inline constexpr WindowSize kMinimumWindow{512, 384};

// Reads "WxH" (for instance "1280x720"); nothing when the text is not two positive sizes.
std::optional<WindowSize> parseWindowSize(const std::string& text);

}  // namespace lv
