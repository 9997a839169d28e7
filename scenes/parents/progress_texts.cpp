/*
 * Holds the parents' page texts as one constant table for each grown-up language and turns them
 * into finished lines. A Language points to its table, progressTexts() hands that table out, and
 * the other functions take it as their first argument. The line functions put their numbers into
 * the table's patterns through filled(). Each pattern fixes its own order of placeholders, so a
 * sentence can be rearranged in its table without touching the code.
 */
#include "scenes/parents/progress_texts.h"

#include <string_view>

#include "progress/room_names.h"
#include "scenes/common/language.h"

namespace lv {

namespace progress_texts {

// The tables below keep only a span on these arrays, so the arrays must live as long as the tables
// do.
constexpr LanguageName kEnglishNames[] = {{"en", "English"}, {"my", "Malay"}, {"cn", "Chinese"}};
constexpr LanguageName kMalayNames[] = {{"en", "Inggeris"}, {"my", "Melayu"}, {"cn", "Cina"}};
constexpr LanguageName kChineseNames[] = {{"en", "英语"}, {"my", "马来语"}, {"cn", "华语"}};

// The extern declaration in the header gives this constant external linkage; without it a
// constexpr object would be private to this source file. The initialisers must follow the member
// order of ProgressTexts, and a text left out would be a null pointer.
constexpr ProgressTexts kEnglish{
    .button = "Progress",
    .title = "What your child knows",
    .wordsFound = "Words found: %1 of %2",
    .firstTry = "found at the first try",
    .afterHint = "found after a hint",
    .afterTries = "found at another try",
    .notYet = "not yet",
    .rounds = "Rounds played: %1",
    .quizRuns = "Quiz:",
    .noQuizYet = "no quiz yet",
    .quizRun = "%1: %2 of %3 right",
    .played = "Played today: %1; this week: %2",
    .minutes = "%1 min",
    .languageNames = kEnglishNames,
    .livingHall = "Living Hall",
    .bedroom = "Bedroom",
    .bathroom = "Bathroom",
    .kitchen = "Kitchen",
    .garden = "Garden",
};

constexpr ProgressTexts kMalay{
    .button = "Kemajuan",
    .title = "Apa yang anak anda tahu",
    .wordsFound = "Perkataan dijumpai: %1 daripada %2",
    .firstTry = "dijumpai kali pertama",
    .afterHint = "dijumpai selepas petunjuk",
    .afterTries = "dijumpai pada cubaan lain",
    .notYet = "belum lagi",
    .rounds = "Pusingan dimainkan: %1",
    .quizRuns = "Kuiz:",
    .noQuizYet = "belum ada kuiz",
    .quizRun = "%1: %2 daripada %3 betul",
    .played = "Bermain hari ini: %1; minggu ini: %2",
    .minutes = "%1 minit",
    .languageNames = kMalayNames,
    .livingHall = "Ruang Tamu",
    .bedroom = "Bilik Tidur",
    .bathroom = "Bilik Air",
    .kitchen = "Dapur",
    .garden = "Taman",
};

// wordsFound and quizRun name the total before the count here: day D with 3 right of 4 gives
// "D：4题答对3题".
constexpr ProgressTexts kChinese{
    .button = "学习进度",
    .title = "孩子学会了什么",
    .wordsFound = "找到的词语：%2个中的%1个",
    .firstTry = "第一次就找到",
    .afterHint = "提示后找到",
    .afterTries = "再试后找到",
    .notYet = "还没有",
    .rounds = "玩过的轮数：%1",
    .quizRuns = "测验：",
    .noQuizYet = "还没有测验",
    .quizRun = "%1：%3题答对%2题",
    .played = "今天玩了%1；本周玩了%2",
    .minutes = "%1分钟",
    .languageNames = kChineseNames,
    .livingHall = "客厅",
    .bedroom = "卧室",
    .bathroom = "浴室",
    .kitchen = "厨房",
    .garden = "花园",
};

}  // namespace progress_texts

namespace {

// Puts the values in for %1, %2 and %3, which each language orders as its sentence needs.
std::string filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const auto k = static_cast<std::size_t>(next - '1');
        // A placeholder without a value stays in the text as written: %3 with two values, %0, or a
        // % at the very end, where next is '\0'.
        if (pattern[i] == '%' && next >= '1' && k < values.size()) {
            out += *(values.begin() + k);
            // Skips the digit as well. The value went straight to the output and is not scanned
            // again, so a % inside it stays as it is.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

// The language must point to a table, since the pointer is followed unchecked.
const ProgressTexts& progressTexts(const Language& grownUpLanguage) {
    return *grownUpLanguage.progressTexts;
}

// A key that matches none of the four tests gets the living hall's name, so a further room needs a
// test of its own.
const char* roomName(const ProgressTexts& texts, const std::string& room) {
    if (room == scene::kBedroom) return texts.bedroom;
    if (room == scene::kBathroom) return texts.bathroom;
    if (room == scene::kKitchen) return texts.kitchen;
    if (room == scene::kGarden) return texts.garden;
    return texts.livingHall;
}

const char* languageName(const ProgressTexts& texts, const Language& language) {
    for (const LanguageName& n : texts.languageNames) {
        if (std::string_view(n.code) == language.code) return n.name;
    }
    return language.name;
}

std::string wordsFoundLine(const ProgressTexts& texts, int found, int of) {
    return filled(texts.wordsFound, {std::to_string(found), std::to_string(of)});
}

std::string roundsLine(const ProgressTexts& texts, int rounds) {
    return filled(texts.rounds, {std::to_string(rounds)});
}

std::string quizRunLine(const ProgressTexts& texts, const std::string& day, int right,
                        int questions) {
    return filled(texts.quizRun, {day, std::to_string(right), std::to_string(questions)});
}

std::string minutesText(const ProgressTexts& texts, std::int64_t seconds) {
    // Adding 59 rounds up: 0 s gives 0, 1 s and 60 s give 1, 61 s gives 2.
    return filled(texts.minutes, {std::to_string((seconds + 59) / 60)});
}

std::string playedLine(const ProgressTexts& texts, std::int64_t today, std::int64_t week) {
    // Filled twice: 300 s and 3601 s first become "5 min" and "61 min", then go whole into the
    // sentence.
    return filled(texts.played, {minutesText(texts, today), minutesText(texts, week)});
}

}  // namespace lv
