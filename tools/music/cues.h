#pragma once

#include "audio_buffer.h"

namespace music {

// The click of the menu's room and quiz buttons: a soft wooden tap, about 0.1 s.
AudioBuffer makeMenuClick(int sampleRate);

// The sound of a chosen quiz answer: two rising bell notes (G5, C6), a little brighter than the
// click and under a quarter of a second.
AudioBuffer makeAnswerChime(int sampleRate);

// The cheer of a finished room: a quick rising arpeggio of bells (C5, E5, G5) landing on a
// held C6 with its fifth, like a small "ta-da", under a second. It rings longer than the
// other cues, so it peaks lower to stay under the voices' loudness.
AudioBuffer makeCheer(int sampleRate);

// A locked card answering a tap: a soft, low double knock (a falling minor third, G4 then E4)
// that says "not yet" without sounding like a mistake. Rounder and lower than the click.
AudioBuffer makeLockedKnock(int sampleRate);

// A lock coming open on the menu: a light tap rising to a bright bell (E5 to B5).
AudioBuffer makeUnlock(int sampleRate);

}  // namespace music
