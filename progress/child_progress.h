#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lv {

// What the listening game and the quiz leave for the grown-ups to see. It lives in tables of
// its own beside sceneData, made by the first round or quiz run that writes to them, so that a
// store of any earlier version gains them without its progress rows changing, and a reader that
// knows only sceneData sees no difference.

// How the child came to the asked object in one question of a round.
enum class FindResult {
    FirstTry,    // the first tap was the asked object
    AfterTries,  // after one wrong tap
    AfterHint,   // after the asked object wiggled as a hint
    NotFound,    // the round was left while this object was asked and tapped wrongly
};

// One question of a round as it ended. `language` is the language's stored value (3 English,
// 4 Malay, 5 Chinese, as the `languageValue` row holds it); `at` the clock of the day in seconds
// since 1970.
struct WordFind {
    std::string room;
    std::string word;  // the object's English word
    int language = 3;
    FindResult result = FindResult::FirstTry;
    std::int64_t at = 0;
    bool operator==(const WordFind&) const = default;
};

// One object in one language, over every round so far.
struct WordRecord {
    std::string room;
    std::string word;
    int language = 3;
    int asked = 0;
    int firstTry = 0;
    int afterTries = 0;
    int afterHint = 0;
    // The last time it was asked, it was not found at the first try.
    bool missedLast = false;
    std::int64_t lastPlayed = 0;
    bool operator==(const WordRecord&) const = default;
};

// A round played to its end.
struct RoundRecord {
    std::string room;
    int language = 3;
    int firstTry = 0;  // of the six
    std::int64_t at = 0;
    bool operator==(const RoundRecord&) const = default;
};

// A quiz run as the result page showed it.
struct QuizRun {
    int quiz = 1;  // the question set
    int right = 0;
    int questions = 0;
    std::int64_t at = 0;
    bool operator==(const QuizRun&) const = default;
};

// Time played on one day, the day written as the device's local date "2026-12-30".
struct PlayedDay {
    std::string day;
    std::int64_t seconds = 0;
    bool operator==(const PlayedDay&) const = default;
};

// Everything of the above, read at once for the parents' page.
struct ChildProgress {
    std::vector<WordRecord> words;
    std::vector<RoundRecord> rounds;  // oldest first
    std::vector<QuizRun> quizRuns;    // oldest first
    std::vector<PlayedDay> days;      // oldest first
};

}  // namespace lv
