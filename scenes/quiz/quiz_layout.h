#pragma once

#include <array>

#include "platform/engine/geometry.h"

// Where the quiz puts things on the open book: the question on the left page (x 0 to 512),
// navigation and answers on the right. The answer column stands left of the right page's
// middle so that a tick or cross beside the button still lies inside the book's edge.
namespace lv::quiz_layout {

// Played once for each accepted answer.
inline constexpr const char* kAnswerSound = "Sound/answerChoosen.mp3";

inline constexpr Point kQuestionFrame{252, 125};
inline constexpr double kQuestionTextSize = 34;

inline constexpr Point kPictureFrame{252, 465};
// A question's own picture, from its question set.
inline constexpr Size kPictureSize{200, 200};

inline constexpr double kColumnX = 735;
inline constexpr Point kBadge{kColumnX, 90};
inline constexpr double kNumberSize = 30;
inline constexpr Point kPreviousArrow{kColumnX - 110, 90};
inline constexpr Point kNextArrow{kColumnX + 110, 90};

inline constexpr std::array<double, 4> kAnswerY{230, 370, 510, 650};
inline constexpr double kAnswerLabelSize = 30;

inline constexpr double kTickOffsetX = 200;
inline constexpr double kCrossOffsetX = 190;

}  // namespace lv::quiz_layout
