/*
 * Indexes the rooms' word lists by English word once, at construction, so that an answer's text
 * leads to its room and item and from there to a sound file.
 */
#include "scenes/quiz/answer_voices.h"

#include "platform/services/services.h"
#include "platform/services/xml.h"
#include "progress/room_names.h"
#include "scenes/common/language.h"

namespace lv {

AnswerVoices::AnswerVoices(const Services& services, const Languages& languages) {
    for (const char* room : scene::kRooms) {
        const auto path = services.asset(wordListPath(room));
        const auto root = path ? loadXml(*path, nullptr) : std::nullopt;
        if (!root) continue;
        const WordList words = WordList::read(*root);
        for (std::size_t k = 1; k <= WordList::kItems; ++k) {
            const WordItem* item = words.item(k);
            const auto english = item ? item->word(languages.first()) : std::nullopt;
            // The map stores the item by value, because words ends with this pass. A word in two
            // rooms keeps the entry of the room read first.
            if (english) byEnglish_.try_emplace(*english, room, *item);
        }
    }
}

std::string AnswerVoices::file(const std::string& answer, const Language& language) const {
    const auto found = byEnglish_.find(answer);
    if (found == byEnglish_.end()) return {};
    return soundAsset(found->second.first, &found->second.second, language);
}

}  // namespace lv
