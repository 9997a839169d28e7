#pragma once

#include "progress/room_names.h"

namespace lv::scene {

// Scene names are exact texts. The rooms' names, which the progress store shares, come with
// the store.
inline constexpr const char* kMenu = "menu";
inline constexpr const char* kQuiz = "quizNew";
inline constexpr const char* kQuizResult = "quizResult";
inline constexpr const char* kShareScreen = "mainScreen";

}  // namespace lv::scene
