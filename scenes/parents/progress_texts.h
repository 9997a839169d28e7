#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace lv {

struct Language;

// A language's name as one grown-up language writes it.
struct LanguageName {
    const char* code;  // Language::code
    const char* name;
};

// The texts of the parents' page, "what your child knows", in one grown-up language.
struct ProgressTexts {
    const char* button;  // the parent area's way in
    const char* title;
    const char* wordsFound;  // "Words found: %d of %d"
    const char* firstTry;
    const char* afterHint;
    const char* afterTries;
    const char* notYet;
    const char* rounds;  // "Rounds played: %d"
    const char* quizRuns;
    const char* noQuizYet;
    const char* quizRun;  // "%s: %d of %d right" (date, right, questions)
    const char* played;   // "Played today: %s; this week: %s"
    const char* minutes;  // "%d min"
    // The names of the languages; one missing here is shown by its own name.
    std::span<const LanguageName> languageNames;
    const char* livingHall;
    const char* bedroom;
    const char* bathroom;
    const char* kitchen;
    const char* garden;
};

// The shipped languages' texts, for the table of languages.
namespace progress_texts {
extern const ProgressTexts kEnglish;
extern const ProgressTexts kMalay;
extern const ProgressTexts kChinese;
}  // namespace progress_texts

const ProgressTexts& progressTexts(const Language& grownUpLanguage);

// The room's name and a language's name as the grown-up reads them.
const char* roomName(const ProgressTexts& texts, const std::string& room);
const char* languageName(const ProgressTexts& texts, const Language& language);

// The texts with their numbers put in.
std::string wordsFoundLine(const ProgressTexts& texts, int found, int of);
std::string roundsLine(const ProgressTexts& texts, int rounds);
std::string quizRunLine(const ProgressTexts& texts, const std::string& day, int right,
                        int questions);
// Seconds as whole minutes, a started minute counted as one.
std::string minutesText(const ProgressTexts& texts, std::int64_t seconds);
std::string playedLine(const ProgressTexts& texts, std::int64_t today, std::int64_t week);

}  // namespace lv
