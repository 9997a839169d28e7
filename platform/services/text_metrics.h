#pragma once

#include <string>

#include "platform/engine/geometry.h"

namespace lv {

// The size a single line of text takes on the canvas.
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    virtual Size measure(const std::string& text, double fontSize, bool bold) = 0;
};

// A font-free estimate: Latin glyphs about half an em wide, CJK glyphs a full em.
class EstimatedTextMetrics : public TextMetrics {
  public:
    Size measure(const std::string& text, double fontSize, bool bold) override;
};

}  // namespace lv
