#pragma once

#include <string>
#include <unordered_map>

#include "platform/services/text_metrics.h"

namespace lv {

// Remembers every size it has measured: a script dumps the same few labels over and over, and
// measuring one with the real font costs far more than the rest of its dump line.
class MeasureCache : public TextMetrics {
  public:
    explicit MeasureCache(TextMetrics& measurer) : measurer_(measurer) {}
    Size measure(const std::string& text, double fontSize, bool bold) override;

  private:
    TextMetrics& measurer_;
    std::unordered_map<std::string, Size> sizes_;
};

}  // namespace lv
