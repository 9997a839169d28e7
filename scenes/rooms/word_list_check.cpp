#include "scenes/rooms/word_list_check.h"

#include <string>

#include "platform/services/console.h"
#include "platform/services/xml.h"
#include "scenes/common/language.h"

namespace lv {

namespace {

void checkItem(Console& console, const std::string& what, const RoomObject& object,
               const WordItem& item, const Languages& languages) {
    const auto missing = [&](const std::string& field) {
        console.print(what + ": item " + std::to_string(object.position) + " has no " + field);
    };
    if (!item.field(WordItem::kIconFile)) missing("button picture (field 1)");
    for (const Language& language : languages.all()) {
        if (!item.word(language)) {
            missing(std::string(language.name) + " word (field " +
                    std::to_string(language.wordField) + ")");
        }
    }
    if (std::holds_alternative<OverlayBlink>(object.effect)) {
        if (!item.field(WordItem::kOverlayFile)) missing("overlay picture (field 2)");
        if (!item.overlayCentre()) missing("overlay centre (fields 6 and 7)");
    }
}

}  // namespace

WordList loadRoomWords(const Services& services, const RoomDefinition& room,
                       const Languages& languages) {
    Console& console = services.console;
    const std::string what = wordListPath(room.name);
    const auto file = services.asset(what);
    auto root = file ? loadXml(*file, &console) : std::nullopt;
    if (!root) {
        console.print(what + ": no word list; the objects have no words or pictures");
        return {};
    }
    WordList words = WordList::read(*root);
    if (words.items.size() < WordList::kItems) {
        console.print(what + ": " + std::to_string(words.items.size()) +
                      " items; objects without an item have no word or picture");
    }
    for (const RoomObject& object : room.objects) {
        if (const WordItem* item = words.item(static_cast<std::size_t>(object.position))) {
            checkItem(console, what, object, *item, languages);
        }
    }
    return words;
}

}  // namespace lv
