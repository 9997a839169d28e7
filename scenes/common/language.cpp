#include "scenes/common/language.h"

#include <algorithm>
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

const Language& Languages::fromSystemName(const std::string& names) const {
    // A priority list, colon-separated as the browser's languages come ("fr_FR:ms_MY"): the
    // first the table has texts for. Each is a locale or a tag, whose language is what comes
    // before the territory, the code set or the modifier: "ms_MY.UTF-8", "zh-Hant-TW",
    // "zh_CN@pinyin".
    std::size_t from = 0;
    while (from <= names.size()) {
        const std::size_t end = std::min(names.find(':', from), names.size());
        std::string code;
        for (std::size_t i = from; i < end; ++i) {
            const char c = names[i];
            if (c == '_' || c == '-' || c == '.' || c == '@') break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (const Language& language : rows_) {
            if (!code.empty() && code == language.systemName) return language;
        }
        from = end + 1;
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
