/*
 * Runs a listening round as a small state machine, moved on by taps and by the end of spoken
 * clips. start() fills order_, ask() opens a question, tapped() leads to onRight() or onWrong(),
 * and next() advances until order_ is used up. Speech is a chain of timeline callbacks that each
 * carry a serial, so raising spokenSerial_ makes older chains stale. A non-empty order_ is what
 * counts as a running round, so it is cleared wherever the round ends.
 */
#include "scenes/rooms/find_round.h"

#include <algorithm>
#include <utility>

#include "platform/engine/timeline.h"
#include "progress/progress_store.h"
#include "scenes/common/app_context.h"
#include "scenes/common/celebration.h"
#include "scenes/common/language.h"
#include "scenes/rooms/word_list.h"

namespace lv {

namespace {

// After the cheer, a breath before the next question, so that a right answer can be enjoyed.
constexpr double kPauseAfterCheerMs = 700;

}  // namespace

FindRound::FindRound(AppContext& ctx, Scene& owner, ProgressStore& store, Room room)
    : ctx_(ctx), owner_(owner), store_(store), room_(std::move(room)) {}

void FindRound::start() {
    // Between questions this changes nothing, because askAgain() returns unless a question is
    // open; the pending next() carries the round on.
    if (running()) {
        askAgain();
        return;
    }
    chooseOrder();
    asked_ = 0;
    firstTry_ = 0;
    ask();
}

void FindRound::chooseOrder() {
    // The objects missed the last time they were asked, in this language, come first; each
    // group in an order of its own every round.
    const int language = room_.language().storedValue;
    std::vector<int> missed, others;
    const ChildProgress progress = store_.readChildProgress();
    for (int p = 1; p <= 6; ++p) {
        // Records are matched on the same first-language word that record() writes; a word with no
        // record joins the others.
        const std::string word = englishWord(p);
        const bool wasMissed =
            std::any_of(progress.words.begin(), progress.words.end(), [&](const WordRecord& r) {
                return r.room == room_.name && r.word == word && r.language == language &&
                       r.missedLast;
            });
        (wasMissed ? missed : others).push_back(p);
    }
    Random& random = ctx_.services.random;
    // Swaps each place, from the last down to the second, with a random place at or before it. An
    // empty list starts at i = -1 and is left alone. With 2 and 5 missed, the joined order may be
    // 5, 2, 4, 1, 6, 3.
    auto shuffle = [&random](std::vector<int>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) {
            std::swap(v[static_cast<std::size_t>(i)],
                      v[static_cast<std::size_t>(random.between(0, i))]);
        }
    };
    shuffle(missed);
    shuffle(others);
    order_ = std::move(missed);
    order_.insert(order_.end(), others.begin(), others.end());
}

void FindRound::ask() {
    phase_ = Phase::Asking;
    wrongTaps_ = 0;
    tell(FindState::Asked, englishWord(order_[asked_]));
    say(question());
}

bool FindRound::tapped(int position) {
    if (phase_ != Phase::Asking) return false;
    if (position == order_[asked_]) {
        onRight(position);
    } else {
        onWrong(position);
    }
    return true;
}

void FindRound::onRight(int position) {
    tell(FindState::Right, englishWord(position));
    const bool atFirstTry = wrongTaps_ == 0;
    if (atFirstTry) ++firstTry_;
    // Two or more wrong taps count as AfterHint, since onWrong() hints from the second one on.
    record(atFirstTry        ? FindResult::FirstTry
           : wrongTaps_ == 1 ? FindResult::AfterTries
                             : FindResult::AfterHint);
    // Closed before the cheer starts, so a further tap gets false from tapped() and cannot answer
    // the same question twice.
    phase_ = Phase::BetweenQuestions;
    room_.animate(position);
    ctx_.services.sound.play(kCheerSound);
    say({prompt(kRightPrompt)}, [this] {
        ctx_.engine.timeline().after(
            kPauseAfterCheerMs, [this] { next(); }, owner_.lifetime());
    });
}

void FindRound::next() {
    // leave() does not cancel the pause timer, which carries no serial, so a late call is dropped
    // here by its phase.
    if (phase_ != Phase::BetweenQuestions) return;
    if (++asked_ < order_.size()) {
        ask();
        return;
    }
    const int firstTry = firstTry_;
    tell(FindState::Done, {}, firstTry);
    store_.recordRound({.room = room_.name,
                        .language = room_.language().storedValue,
                        .firstTry = firstTry,
                        .at = ctx_.services.system.wallClockSeconds()});
    // The round is closed before the callback, so running() is already false when the room hears
    // of the end.
    phase_ = Phase::Idle;
    order_.clear();
    room_.finished(firstTry);
}

// The phase stays Asking while the clips play, so the child may answer at once; the say() for that
// answer drops the rest of these clips and the repeat.
void FindRound::onWrong(int position) {
    tell(FindState::Wrong, englishWord(position));
    ++wrongTaps_;
    // From the second wrong tap on, the asked object shows itself.
    if (wrongTaps_ >= 2) room_.hint(order_[asked_]);
    say({wordFile(position), prompt(kTryAgainPrompt)}, [this] { askAgain(); });
}

// Leaves wrongTaps_ as it is, so hearing the question again does not win back a first try.
void FindRound::askAgain() {
    if (phase_ != Phase::Asking) return;
    tell(FindState::Asked, englishWord(order_[asked_]));
    say(question());
}

void FindRound::languageChanged() {
    askAgain();
}

void FindRound::leave() {
    if (!running()) return;
    // A question tapped wrongly and left unanswered counts as not found yet.
    if (phase_ == Phase::Asking && wrongTaps_ > 0) record(FindResult::NotFound);
    tell(FindState::Left);
    silence();
    phase_ = Phase::Idle;
    order_.clear();
}

// Reads order_[asked_], so it must be called before asked_ moves on or order_ is cleared.
void FindRound::record(FindResult result) {
    store_.recordWordFound({.room = room_.name,
                            .word = englishWord(order_[asked_]),
                            .language = room_.language().storedValue,
                            .result = result,
                            .at = ctx_.services.system.wallClockSeconds()});
}

// Empty file names are dropped; if no clip is left, `then` runs at once, inside this call.
void FindRound::say(std::vector<std::string> clips, std::function<void()> then) {
    std::erase(clips, std::string());
    sayFrom(std::move(clips), 0, std::move(then), ++spokenSerial_);
}

// Handles one clip per call and schedules itself for the next when that clip's length is over. Two
// clips of 800 and 600 ms thus run `then` about 1400 ms after the start.
void FindRound::sayFrom(std::vector<std::string> clips, std::size_t index,
                        std::function<void()> then, std::uint64_t serial) {
    if (serial != spokenSerial_) return;
    // A room left by another way than its Menu button (the Garden's sharing screen holds it)
    // ends its round too: nothing is asked from a page nobody sees.
    if (ctx_.engine.scenes().current() != &owner_) {
        leave();
        return;
    }
    if (index == clips.size()) {
        if (then) then();
        return;
    }
    const std::string& clip = clips[index];
    // Spoken as words: what the child is answering is never held back for a prompt.
    ctx_.speech.word(clip);
    const double length = ctx_.services.sound.lengthMs(clip);
    ctx_.engine.timeline().after(
        length,
        [this, clips = std::move(clips), index, then = std::move(then), serial]() mutable {
            sayFrom(std::move(clips), index + 1, std::move(then), serial);
        },
        owner_.lifetime());
}

std::vector<std::string> FindRound::question() const {
    const std::string carrier = prompt(kQuestionPrompt);
    const std::string word = wordFile(order_[asked_]);
    if (room_.language().wordBeforeQuestion) return {word, carrier};
    return {carrier, word};
}

std::string FindRound::wordFile(int position) const {
    return soundAsset(room_.name, room_.words->item(static_cast<std::size_t>(position)),
                      room_.language());
}

std::string FindRound::englishWord(int position) const {
    const WordItem* item = room_.words->item(static_cast<std::size_t>(position));
    // Progress knows an object by its word in the first language.
    return (item ? item->word(ctx_.languages.first()) : std::nullopt).value_or("");
}

std::string FindRound::prompt(const char* key) const {
    return promptFile(key, room_.language().code);
}

void FindRound::tell(FindState state, const std::string& word, std::optional<int> firstTry) {
    if (FindWatcher* watcher = ctx_.services.finds) watcher->find(state, word, firstTry);
}

}  // namespace lv
