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
// from the quiz scene to the result scene, the profile, and the parental gate's pause.
struct Session {
    std::optional<int> quizNumber;
    std::optional<int> questionNumber;
    std::map<int, std::string> answerResult;  // question number to the chosen text
    UserData userData;
    GateRest gateRest;
};

}  // namespace lv
