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

// The one record the app keeps for the whole process, never stored. It carries the quiz run
// from the quiz scene to the result scene, the room just finished for the first time from that
// room to the menu, and the profile.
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
};

}  // namespace lv
