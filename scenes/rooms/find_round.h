#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "platform/services/find_watcher.h"
#include "progress/child_progress.h"
#include "scenes/common/language.h"

namespace lv {

class AppContext;
class ProgressStore;
struct WordList;

// The listening game of a finished room: "Where is the …?" over its six objects, each asked
// once, those missed in the room's last round first. A question is spoken in the room's current
// language with the object's own word. A right tap brings the object to life with a cheer, and
// the next question follows a moment later; a wrong tap lets the tapped object say its name, a
// gentle "try again" follows and the same object is asked again, and from the second wrong tap
// the asked object wiggles as a hint. Each question's result goes to the store's own record of
// the child, never into the room's progress rows.
class FindRound {
  public:
    // What the round asks of its room.
    struct Room {
        std::string name;
        const WordList* words = nullptr;
        std::function<const Language&()> language;   // the language shown now
        std::function<void(int position)> animate;   // the object's tap animation
        std::function<void(int position)> hint;      // the object wiggles
        std::function<void(int firstTry)> finished;  // after the sixth right answer
    };

    FindRound(AppContext& ctx, Scene& owner, ProgressStore& store, Room room);

    // Starts a round; while one runs, the open question is asked again instead.
    void start();
    bool running() const { return !order_.empty(); }
    // A tap on object `position` (1 to 6). False when no question is open (between questions,
    // or no round), so that the room answers it as any tap.
    bool tapped(int position);
    // The language button was tapped: the open question is asked again in the new language.
    void languageChanged();
    // The room is left: the round ends where it is.
    void leave();

    // The carrier phrase of a question and how it goes round the word: in English and Malay it
    // comes first ("Where is the" sofa), in Chinese after (沙发 "在哪里").
    static constexpr const char* kQuestionPrompt = "find-where-is";
    static constexpr const char* kRightPrompt = "find-right";
    static constexpr const char* kTryAgainPrompt = "find-try-again";

  private:
    enum class Phase { Idle, Asking, BetweenQuestions };

    void chooseOrder();
    void ask();
    // The open question once more, as it is: after a wrong tap, in a new language, on request.
    void askAgain();
    void onRight(int position);
    void onWrong(int position);
    void next();
    void record(FindResult result);
    // Speaks the clips one after another, then runs `then`; a later say() or silence() drops it.
    void say(std::vector<std::string> clips, std::function<void()> then = {});
    void sayFrom(std::vector<std::string> clips, std::size_t index, std::function<void()> then,
                 std::uint64_t serial);
    void silence() { ++spokenSerial_; }
    std::vector<std::string> question() const;
    std::string wordFile(int position) const;
    std::string englishWord(int position) const;
    std::string prompt(const char* key) const;
    void tell(FindState state, const std::string& word = {}, std::optional<int> firstTry = {});

    AppContext& ctx_;
    Scene& owner_;
    ProgressStore& store_;
    Room room_;

    Phase phase_ = Phase::Idle;
    std::vector<int> order_;  // grid positions, in the order they are asked
    std::size_t asked_ = 0;   // index into order_
    int wrongTaps_ = 0;       // on the question now asked
    int firstTry_ = 0;
    std::uint64_t spokenSerial_ = 0;
};

}  // namespace lv
