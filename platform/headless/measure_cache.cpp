#include "platform/headless/measure_cache.h"

#include <cstring>

namespace lv {

Size MeasureCache::measure(const std::string& text, double fontSize, bool bold) {
    // The key: the font size's bytes and the weight, then the text.
    std::string key(sizeof fontSize + 1, '\0');
    std::memcpy(key.data(), &fontSize, sizeof fontSize);
    key[sizeof fontSize] = bold ? 'b' : 'r';
    key += text;
    auto [it, added] = sizes_.try_emplace(std::move(key));
    if (added) it->second = measurer_.measure(text, fontSize, bold);
    return it->second;
}

}  // namespace lv
