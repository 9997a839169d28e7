/*
 * Builds a language table of four rows: the three shipped ones, then an invented one whose texts,
 * names and number wording are defined here. The texts come first because the new row points at
 * them, and the finished array feeds the table handed to tests. Everything is built once, during
 * static initialisation, and is constant afterwards.
 */
#include "tests/rooms/fourth_language.h"

#include <array>

#include "scenes/languages/shipped_languages.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/progress_texts.h"

namespace lv::test {

namespace {

// Zedish says a number digit by digit: 347 is "zee-three zee-four zee-seven".
std::string zedishNumber(int hundreds, int below) {
    // Hundreds 3 and below 47 make 347, which comes out as "zee-3 zee-4 zee-7"; leading zeros are
    // never spoken.
    std::string words;
    for (const char digit : std::to_string(hundreds * 100 + below)) {
        if (!words.empty()) words += " ";
        // The std::string is needed: a bare literal plus a char would be pointer arithmetic.
        words += std::string("zee-") + digit;
    }
    return words;
}

// pleaseType keeps its trailing space because the number words follow it directly.
constexpr GrownUpTexts kZedishGrownUps{
    .forGrownUps = "Zor zrown-ups",
    .pleaseType = "Zlease zype ",
    .restSign = "Za zhort zause",
    .music = "Zusic",
    .sounds = "Zounds",
    .banner = "Zanner",
    .keepShape = "Zeep zhe zictures' zhape",
    .reset = "Zeset",
    .resetQuestion = "Zeset?",
    .resetConfirm = "Zeset",
    .resetCancel = "Zancel",
    .notSaved = "Zot zaved",
};

constexpr LanguageName kZedishNames[] = {
    {"en", "Zenglish"}, {"my", "Zalay"}, {"cn", "Zhinese"}, {"zz", "Zedish"}};

constexpr ProgressTexts kZedishProgress{
    .button = "Zrogress",
    .title = "Zat zour zild zows",
    .wordsFound = "Zords zound: %1 zof %2",
    .firstTry = "zound zat zirst",
    .afterHint = "zound zafter za zint",
    .afterTries = "zound zater",
    .notYet = "zot zet",
    .rounds = "Zounds: %1",
    .quizRuns = "Zuiz:",
    .noQuizYet = "zo zuiz zet",
    .quizRun = "%1: %2 zof %3",
    .played = "Zoday: %1; zis zeek: %2",
    .minutes = "%1 zin",
    .languageNames = kZedishNames,
    .livingHall = "Ziving Zall",
    .bedroom = "Zedroom",
    .bathroom = "Zathroom",
    .kitchen = "Zitchen",
    .garden = "Zarden",
};

// The shipped rows as they are, and one row more.
const std::array<Language, 4> kFour = [] {
    // Exactly three shipped rows are taken, by position; a further one would be left out.
    const auto shipped = shippedLanguages().all();
    return std::array<Language, 4>{shipped[0], shipped[1], shipped[2],
                                   Language{.code = "zz",
                                            .name = "Zedish",
                                            .wordField = 8,
                                            .storedValue = 6,
                                            .systemName = "zz",
                                            .wordBeforeQuestion = false,
                                            .fontSample = "Zz",
                                            .grownUpTexts = &kZedishGrownUps,
                                            .progressTexts = &kZedishProgress,
                                            .numberInWords = zedishNumber}};
}();

// Must stay below kFour, since a file's globals are initialised top to bottom.
const Languages kLanguages{kFour};

}  // namespace

const Languages& fourLanguages() {
    return kLanguages;
}

// Returns the table's own row, as tests compare its address.
const Language& zedish() {
    return kFour[3];
}

}  // namespace lv::test
