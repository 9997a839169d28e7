#include "scenes/rooms/word_list.h"

#include <cmath>

#include "platform/services/decimal.h"
#include "scenes/common/language.h"

namespace lv {

namespace {

// Blanks around the number are allowed, since XML text often carries them: " 12.5\n" has first 1
// and last 4, so 4 characters are parsed. Text of blanks alone gives none.
std::optional<double> parseNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n");
    const auto value = parseDecimal(std::string_view(text).substr(first, last + 1 - first));
    // "nan" and "inf" read as numbers too, but place nothing anywhere on the canvas.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::string inRoom(const std::string& room, const std::optional<std::string>& file) {
    return file ? room + "/" + *file : std::string();
}

}  // namespace

std::optional<std::string> WordItem::field(std::size_t position) const {
    // Zero must be turned away before the subtraction below, where it would wrap to a huge index.
    if (position < 1 || position > fields.size()) return std::nullopt;
    return fields[position - 1];
}

std::optional<std::string> WordItem::word(const Language& language) const {
    if (language.wordField < 1) return std::nullopt;
    return field(static_cast<std::size_t>(language.wordField));
}

std::optional<Point> WordItem::overlayCentre() const {
    const auto x = field(kOverlayX);
    const auto y = field(kOverlayY);
    if (!x || !y) return std::nullopt;
    const auto px = parseNumber(*x);
    const auto py = parseNumber(*y);
    // One bad coordinate discards both, so a half-read point never comes out.
    if (!px || !py) return std::nullopt;
    return Point{*px, *py};
}

WordList WordList::read(const XmlElement& root) {
    WordList list;
    for (const XmlElement& element : root.children) {
        if (list.items.size() == kItems) break;
        WordItem item;
        // An element without text still takes its place in the vector; skipping it would shift the
        // later fields to wrong positions. Element names are not looked at.
        for (const XmlElement& field : element.children) item.fields.push_back(field.text);
        list.items.push_back(std::move(item));
    }
    return list;
}

const WordItem* WordList::item(std::size_t k) const {
    if (k < 1 || k > items.size()) return nullptr;
    return &items[k - 1];
}

std::string wordListPath(const std::string& room) {
    return room + "/data.xml";
}

std::string iconAsset(const std::string& room, const WordItem* item) {
    return item ? inRoom(room, item->field(WordItem::kIconFile)) : std::string();
}

std::string overlayAsset(const std::string& room, const WordItem* item) {
    return item ? inRoom(room, item->field(WordItem::kOverlayFile)) : std::string();
}

std::string soundAsset(const std::string& room, const WordItem* item, const Language& language) {
    if (!item) return {};
    const auto word = item->word(language);
    if (!word) return {};
    return room + "/" + *word + "-" + language.code + ".mp3";
}

}  // namespace lv
