#include "scenes/languages/shipped_languages.h"

#include <array>

#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/number_words.h"
#include "scenes/parents/progress_texts.h"

namespace lv {

namespace {

// The word field and the stored value agree for these three: the word lists and the databases
// in use were made so. A language added later keeps its own of each.
constexpr std::array kShipped{
    Language{.code = "en",
             .name = "English",
             .wordField = 3,
             .storedValue = 3,
             .systemName = "en",
             .wordBeforeQuestion = false,
             .fontSample = "Az",
             .grownUpTexts = &grown_up_texts::kEnglish,
             .progressTexts = &progress_texts::kEnglish,
             .numberInWords = number_words::english},
    Language{.code = "my",
             .name = "Malay",
             .wordField = 4,
             .storedValue = 4,
             .systemName = "ms",
             .wordBeforeQuestion = false,
             .fontSample = "Az",
             .grownUpTexts = &grown_up_texts::kMalay,
             .progressTexts = &progress_texts::kMalay,
             .numberInWords = number_words::malay},
    Language{.code = "cn",
             .name = "Chinese",
             .wordField = 5,
             .storedValue = 5,
             .systemName = "zh",
             .wordBeforeQuestion = true,
             .fontSample = "中文客厅",
             .grownUpTexts = &grown_up_texts::kChinese,
             .progressTexts = &progress_texts::kChinese,
             .numberInWords = number_words::chinese},
};

constexpr Languages kLanguages{kShipped};

}  // namespace

const Languages& shippedLanguages() {
    return kLanguages;
}

}  // namespace lv
