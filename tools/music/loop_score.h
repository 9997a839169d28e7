#pragma once

#include <vector>

#include "instruments.h"

namespace music {

// The background loop: 20 bars of 4/4 at 80 beats a minute (60 s) in C major pentatonic.
// A four-bar round of C, Am, D (no F) and G (no B) repeats five times: an introduction of
// arpeggios, then a tune in four phrases. The last bar rests on G, which leads back into the C
// of the first bar, so the loop point sounds like the next bar, not a restart.
struct LoopScore {
    double seconds = 0.0;
    std::vector<Note> notes;
};

LoopScore composeLoop();

}  // namespace music
