#pragma once

#include <map>
#include <string>
#include <utility>

#include "scenes/common/language.h"
#include "scenes/rooms/word_list.h"

namespace lv {

struct Services;

// The voice of a quiz answer: the house's own recording of the room word whose English form (the
// word in the first of the languages) is the answer's text, in the language asked for ("Sofa",
// Chinese -> "Living Hall/沙发-cn.mp3"). The rooms' word lists are read once, quietly: a room that
// cannot be read already says so when it is entered, and its answers are then only not spoken.
class AnswerVoices {
  public:
    AnswerVoices(const Services& services, const Languages& languages);
    // Empty when no room has the word.
    std::string file(const std::string& answer, const Language& language) const;

  private:
    std::map<std::string, std::pair<std::string, WordItem>> byEnglish_;  // room, item
};

}  // namespace lv
