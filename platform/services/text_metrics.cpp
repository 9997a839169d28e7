#include "platform/services/text_metrics.h"

namespace lv {

Size EstimatedTextMetrics::measure(const std::string& text, double fontSize, bool bold) {
    double ems = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ems += 0.55;
            i += 1;
        } else {
            // Multi-byte UTF-8: count the code point once; wide scripts take a full em.
            const std::size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
            ems += len >= 3 ? 1.0 : 0.6;
            i += len;
        }
    }
    return {ems * fontSize * (bold ? 1.05 : 1.0), fontSize * 1.25};
}

}  // namespace lv
