#pragma once

#include "audio_buffer.h"

namespace music {

// The click of the menu's room and quiz buttons: a soft wooden tap, about 0.1 s.
AudioBuffer makeMenuClick(int sampleRate);

// The sound of a chosen quiz answer: two rising bell notes (G5, C6), a little brighter than the
// click and under a quarter of a second.
AudioBuffer makeAnswerChime(int sampleRate);

}  // namespace music
