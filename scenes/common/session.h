#pragma once

#include <map>
#include <optional>
#include <string>

namespace lv {

// The Facebook profile of this run; a field is absent until a profile response fills it.
struct UserData {
    std::optional<std::string> firstName;
    std::optional<std::string> lastName;
    std::optional<std::string> id;
};

// The parental gate's pause after wrong answers. It holds for the whole run, not one gate: a
// child who taps at random closes a gate and opens the next one at once.
struct GateRest {
    int wrongInARow = 0;         // wrong answers since the last right one
    double keysRestUntilMs = 0;  // clock time until which a gate's keys take no digit
};

// The one record the app keeps for the whole process, never stored. It carries the quiz run
// from the quiz scene to the result scene, the room just finished for the first time from that
// room to the menu, the profile, and the parental gate's pause.
struct Session {
    std::optional<int> quizNumber;
    std::optional<int> questionNumber;
    std::map<int, std::string> answerResult;  // question number to the chosen text
    // The clock time the quiz run began, for the time played that its result records.
    std::optional<double> quizStartedAt;
    UserData userData;
    // A room that was not finished when it was entered and has been finished since: the menu
    // plays the lock opening of the card it unlocks, once, and clears this.
    std::optional<std::string> roomJustFinished;
    GateRest gateRest;
};

}  // namespace lv
