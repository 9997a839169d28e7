#pragma once

#include <cstdint>

namespace lv {

class Console;
class Random;
struct Session;

// The set of this run: the one in session.quizNumber if there is one, else a fresh draw from
// 1 to 5, seeded from the wall clock in whole seconds, which is then kept in the session.
int chooseQuizSet(Session& session, Random& random, Console& console,
                  std::int64_t wallClockSeconds);

}  // namespace lv
