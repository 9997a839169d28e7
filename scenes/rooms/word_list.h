#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/geometry.h"
#include "platform/services/xml.h"

namespace lv {

class Console;
struct Language;

// One object's entry of a room's word list. Fields are known by position only (from 1):
// icon file, overlay file, the words in English, Malay and Chinese, overlay x, overlay y; a
// language added later has its word in a field of its own (Language::wordField).
struct WordItem {
    static constexpr std::size_t kIconFile = 1;
    static constexpr std::size_t kOverlayFile = 2;
    static constexpr std::size_t kOverlayX = 6;
    static constexpr std::size_t kOverlayY = 7;

    // The fields' texts in order; none for a field element without text.
    std::vector<std::optional<std::string>> fields;

    // Field `position` (from 1), or none when it is missing or has no text.
    std::optional<std::string> field(std::size_t position) const;
    // The word in `language`, exactly as written.
    std::optional<std::string> word(const Language& language) const;
    // The overlay's centre, when both coordinates are plain decimal numbers.
    std::optional<Point> overlayCentre() const;
};

// A room's objects in grid order. Only the first six items of the file count.
struct WordList {
    static constexpr std::size_t kItems = 6;

    std::vector<WordItem> items;

    static WordList read(const XmlElement& root);
    // Item k (from 1), or null when the list has fewer items.
    const WordItem* item(std::size_t k) const;
};

// "<room>/data.xml", the room's word list.
std::string wordListPath(const std::string& room);

// Asset names derived from an item; each is empty when the field it needs is missing.
std::string iconAsset(const std::string& room, const WordItem* item);
std::string overlayAsset(const std::string& room, const WordItem* item);
// "<room>/<word>-<code>.mp3", the word unchanged: blanks, case and characters as written.
std::string soundAsset(const std::string& room, const WordItem* item, const Language& language);

}  // namespace lv
