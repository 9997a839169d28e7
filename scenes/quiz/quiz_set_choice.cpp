#include "scenes/quiz/quiz_set_choice.h"

#include <string>

#include "platform/services/console.h"
#include "platform/services/random.h"
#include "scenes/common/session.h"
#include "scenes/quiz/question_set.h"

namespace lv {

int chooseQuizSet(Session& session, Random& random, Console& console,
                  std::int64_t wallClockSeconds) {
    if (session.quizNumber) {
        console.print("quiz: reusing set " + std::to_string(*session.quizNumber));
        return *session.quizNumber;
    }
    random.seed(static_cast<std::uint64_t>(wallClockSeconds));
    // The first two draws after seeding are thrown away, as the app always has.
    random.between(1, kQuizSetCount);
    random.between(1, kQuizSetCount);
    const int set = random.between(1, kQuizSetCount);
    session.quizNumber = set;
    console.print("quiz: drew set " + std::to_string(set));
    return set;
}

}  // namespace lv
