/*
 * Lays a sheet over the owner's scene that shows what the child knows. Opening reads the progress
 * once and builds all of the sheet from that one copy: the count of words found, a column for each
 * room, the rounds, the latest quiz runs and the time played. The helpers above the class boil the
 * word records down to one state per object, across the languages it was played in. Nothing is
 * refreshed while the sheet is up; closing and opening it again reads the progress anew.
 */
#include "scenes/parents/progress_page.h"

#include <algorithm>
#include <set>
#include <utility>

#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "progress/progress_store.h"
#include "progress/room_names.h"
#include "scenes/common/app_context.h"
#include "scenes/common/language.h"
#include "scenes/common/pictures.h"
#include "scenes/common/played_time.h"
#include "scenes/parents/grown_up_layout.h"
#include "scenes/parents/progress_texts.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/word_list_check.h"

namespace lv {

namespace {

namespace layout = grown_up_layout;

// A sheet of paper over the whole book, in the grown-ups' ink.
constexpr Size kSheet{960, 704};
constexpr double kSheetTop = kCanvasCentre.y - kSheet.h / 2;
constexpr Point kCloseAt{kCanvasCentre.x + kSheet.w / 2 - 30, kSheetTop + 30};
constexpr double kTitleY = kSheetTop + 40;
constexpr double kWordsFoundY = kSheetTop + 84;
constexpr double kRoomY = kSheetTop + 132;
constexpr double kFirstWordY = kSheetTop + 172;
// A row holds the word's box of 28 and the state's of 40, together 68, so a step of 70 leaves 2
// between rows. Columns 186 apart leave 10 between boxes of 176.
constexpr double kWordStep = 70;
constexpr double kColumnStep = 186;
constexpr Size kRoomBox{176, 28};
constexpr Size kWordBox{176, 28};
// Two lines: a word found in all three languages says so at length.
constexpr Size kStatusBox{176, 40};
constexpr double kRoundsY = kSheetTop + 600;
constexpr double kQuizY = kSheetTop + 634;
constexpr double kPlayedY = kSheetTop + 668;
// The newest quiz runs that fit on one line.
constexpr std::size_t kQuizRunsShown = 3;

TextStyle ink(double size, bool bold = false) {
    return {.fontSize = size, .color = layout::kInk, .bold = bold};
}

// The best the child did with one object, and in which languages.
struct WordState {
    // The defaults stand for an object without any success: the "not yet" text and no languages.
    const char* ProgressTexts::*text = &ProgressTexts::notYet;
    std::vector<int> languages;
};

// Gathers the languages of each kind of success, then returns the best kind alone: first try
// before several tries, and those before a hint. With a first try in language 0 and a hint in
// language 1, the result is first try with language 0 only. One record may count in several lists.
WordState stateOf(const ChildProgress& progress, const std::string& room, const std::string& word) {
    std::vector<int> first, hint, tries;
    for (const WordRecord& r : progress.words) {
        if (r.room != room || r.word != word) continue;
        if (r.firstTry > 0) first.push_back(r.language);
        if (r.afterHint > 0) hint.push_back(r.language);
        if (r.afterTries > 0) tries.push_back(r.language);
    }
    if (!first.empty()) return {&ProgressTexts::firstTry, first};
    if (!tries.empty()) return {&ProgressTexts::afterTries, tries};
    if (!hint.empty()) return {&ProgressTexts::afterHint, hint};
    return {};
}

// Gives the state's text, followed by the languages in brackets and parted by commas, or the bare
// text when there are none.
std::string statusText(const ProgressTexts& texts, const Languages& known, const WordState& state) {
    std::string text = texts.*state.text;
    if (state.languages.empty()) return text;
    // A sorted copy, so the languages are named in the order of their stored numbers and not in
    // that of the records.
    std::vector<int> languages = state.languages;
    std::sort(languages.begin(), languages.end());
    text += " (";
    for (std::size_t i = 0; i < languages.size(); ++i) {
        if (i > 0) text += ", ";
        text += languageName(texts, known.fromStored(languages[i]));
    }
    return text + ")";
}

// Counts objects, not records: the set keeps a pair of room and word once, so an object found in
// two languages adds one, while the same word in two rooms adds two.
int wordsFoundAtFirstTry(const ChildProgress& progress) {
    std::set<std::pair<std::string, std::string>> found;
    for (const WordRecord& r : progress.words) {
        if (r.firstTry > 0) found.emplace(r.room, r.word);
    }
    return static_cast<int>(found.size());
}

}  // namespace

ProgressPage::ProgressPage(AppContext& ctx, Scene& owner, ProgressStore& store)
    : ctx_(ctx), owner_(owner), store_(store), language_(&ctx.languages.first()) {}

// Keeps a pointer to the language it is given, so that language must outlive its use by the page.
void ProgressPage::open(const Language& grownUpLanguage) {
    // Keeps a second call from adding another sheet on top of the first.
    if (isOpen()) return;
    language_ = &grownUpLanguage;
    const ProgressTexts& texts = progressTexts(*language_);
    const ChildProgress progress = store_.readChildProgress();
    GroupNode& v = owner_.view();
    add(addShield(v));
    auto sheet = addRect(v, kSheet, kCanvasCentre, layout::kPaper);
    sheet->id = "parentProgressPage";
    add(sheet);
    add(addButton(v, {.id = "parentProgressClose",
                      .normalImage = pictures::kInfoClose.path,
                      .pressedImage = pictures::kInfoClosePressed.path,
                      .size = pictures::kInfoClose.size,
                      .at = kCloseAt,
                      .onRelease = [this] { close(); }}));
    add(addText(v, texts.title, {kCanvasCentre.x, kTitleY}, ink(28, true)));

    // Six objects a room are counted; five rooms, for example, would give "of 30".
    const int of = static_cast<int>(scene::kRooms.size() * 6);
    auto found = addText(v, wordsFoundLine(texts, wordsFoundAtFirstTry(progress), of),
                         {kCanvasCentre.x, kWordsFoundY}, ink(22, true));
    found->id = "parentWordsFound";
    add(found);

    // Centres the row of columns: with three rooms the first stands 186 left of the middle, with
    // four 279.
    const double firstColumn = kCanvasCentre.x - kColumnStep * (scene::kRooms.size() - 1) / 2.0;
    for (std::size_t i = 0; i < scene::kRooms.size(); ++i) {
        addRoomColumn(scene::kRooms[i], firstColumn + kColumnStep * static_cast<double>(i),
                      progress);
    }

    auto rounds = addText(v, roundsLine(texts, static_cast<int>(progress.rounds.size())),
                          {kCanvasCentre.x, kRoundsY}, ink(18));
    rounds->id = "parentRounds";
    add(rounds);

    std::string quiz = std::string(texts.quizRuns) + " ";
    if (progress.quizRuns.empty()) quiz += texts.noQuizYet;
    // Start of the last three runs: with five runs it is 2, so runs 2, 3 and 4 are shown in stored
    // order. With three or fewer it is 0, which also avoids going below zero in an unsigned
    // subtraction.
    const std::size_t from =
        progress.quizRuns.size() > kQuizRunsShown ? progress.quizRuns.size() - kQuizRunsShown : 0;
    for (std::size_t i = from; i < progress.quizRuns.size(); ++i) {
        const QuizRun& run = progress.quizRuns[i];
        // Compared with the first run shown, not with 0, so the line never opens with a separator.
        if (i > from) quiz += "; ";
        quiz += quizRunLine(texts, localDay(run.at), run.right, run.questions);
    }
    auto quizLine = addText(v, quiz, {kCanvasCentre.x, kQuizY}, ink(18));
    quizLine->id = "parentQuizRuns";
    add(quizLine);

    // Today and this week are reckoned from the clock at the moment of opening.
    const PlayedSoFar played = playedSoFar(progress.days, ctx_.services.system.wallClockSeconds());
    auto time = addText(v, playedLine(texts, played.today, played.thisWeek),
                        {kCanvasCentre.x, kPlayedY}, ink(18));
    time->id = "parentTimePlayed";
    add(time);
}

// Places one room's heading and, below it, a word and a state for each object. It reads language_,
// so open() sets that before calling it.
void ProgressPage::addRoomColumn(const std::string& room, double x, const ChildProgress& progress) {
    const ProgressTexts& texts = progressTexts(*language_);
    GroupNode& v = owner_.view();
    add(addText(v, roomName(texts, room), {x, kRoomY},
                {.fontSize = 20, .color = layout::kInk, .bold = true, .box = kRoomBox}));
    const RoomDefinition* def = findRoomDefinition(room);
    // The heading is already up by now, so a room without a definition still shows its name over
    // an empty column.
    if (!def) return;
    const WordList words = loadRoomWords(ctx_.services, *def, ctx_.languages);
    // Items are numbered from 1, hence the k - 1 in the row's height.
    for (std::size_t k = 1; k <= WordList::kItems; ++k) {
        const WordItem* item = words.item(k);
        // Progress knows an object by its word in the first language.
        const std::string english =
            (item ? item->word(ctx_.languages.first()) : std::nullopt).value_or("");
        // A word missing in the grown-up's language is shown in the first language. If the item
        // itself is missing, both texts are empty, and the rows below still keep their places.
        const std::string shown = (item ? item->word(*language_) : std::nullopt).value_or(english);
        const double y = kFirstWordY + kWordStep * static_cast<double>(k - 1);
        // The word and its state start at the same left edge, as a list reads.
        add(addText(v, shown, {x, y},
                    {.fontSize = 18, .color = layout::kInk, .bold = true, .box = kWordBox}));
        // Looked up by the first language's word, not by the one shown; with the shown word,
        // records would go unmatched whenever the grown-up reads another language.
        const std::string status =
            statusText(texts, ctx_.languages, stateOf(progress, room, english));
        // The state's box starts where the word's ends.
        add(addText(v, status, {x, y + kWordBox.h / 2 + kStatusBox.h / 2},
                    {.fontSize = 13, .color = layout::kInk, .box = kStatusBox}));
    }
}

// Also called by the parent area as it closes, whether or not the page is up; with no nodes it
// does nothing.
void ProgressPage::close() {
    for (auto& node : elements_) node->removeFromParent();
    elements_.clear();
}

}  // namespace lv
