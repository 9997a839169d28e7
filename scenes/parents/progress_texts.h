#pragma once

#include <cstdint>
#include <string>

namespace lv {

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
    const char* english;
    const char* malay;
    const char* chinese;
    const char* livingHall;
    const char* bedroom;
    const char* bathroom;
    const char* kitchen;
    const char* garden;
};

// By grown-up language index; anything but Malay (4) and Chinese (5) reads as English.
const ProgressTexts& progressTexts(int languageIndex);

// The room's name and a language's name as the grown-up reads them.
const char* roomName(const ProgressTexts& texts, const std::string& room);
const char* languageName(const ProgressTexts& texts, int languageIndex);

// The texts with their numbers put in.
std::string wordsFoundLine(const ProgressTexts& texts, int found, int of);
std::string roundsLine(const ProgressTexts& texts, int rounds);
std::string quizRunLine(const ProgressTexts& texts, const std::string& day, int right,
                        int questions);
// Seconds as whole minutes, a started minute counted as one.
std::string minutesText(const ProgressTexts& texts, std::int64_t seconds);
std::string playedLine(const ProgressTexts& texts, std::int64_t today, std::int64_t week);

}  // namespace lv
