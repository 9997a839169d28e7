#include "scenes/common/language.h"

#include <cctype>

namespace lv {

const Language& Languages::next(const Language& language) const {
    for (std::size_t i = 0; i + 1 < rows_.size(); ++i) {
        if (&rows_[i] == &language) return rows_[i + 1];
    }
    return first();
}

const Language* Languages::stored(double value) const {
    for (const Language& language : rows_) {
        if (language.storedValue == value) return &language;
    }
    return nullptr;
}

const Language& Languages::fromStored(std::optional<double> value) const {
    const Language* language = value ? stored(*value) : nullptr;
    return language ? *language : first();
}

const Language& Languages::fromCode(const std::string& code) const {
    for (const Language& language : rows_) {
        if (code == language.code) return language;
    }
    return first();
}

const Language& Languages::fromSystemName(const std::string& name) const {
    // The language is what comes before the territory, the code set or the modifier:
    // "ms_MY.UTF-8", "zh-Hant-TW", "zh_CN@pinyin".
    std::string code;
    for (const char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const Language& language : rows_) {
        if (code == language.systemName) return language;
    }
    return first();
}

std::string Languages::storedValuesText() const {
    std::string text;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (i > 0) text += i + 1 == rows_.size() ? " or " : ", ";
        text += std::to_string(rows_[i].storedValue);
    }
    return text;
}

}  // namespace lv
