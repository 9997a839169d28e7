#pragma once

#include <optional>
#include <string>

namespace lv {

struct WindowSize {
    int width = 1024;
    int height = 768;
};

// Reads "WxH" (for instance "1280x720"); nothing when the text is not two positive sizes.
std::optional<WindowSize> parseWindowSize(const std::string& text);

}  // namespace lv
