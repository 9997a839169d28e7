/*
 * Builds the app's short sound effects from small tables of notes. Each public function hands its
 * notes, the sample rate and a target peak to one shared helper, which mixes the notes into a
 * silent mono buffer, scales the sum to that peak and then fades the edges. Notes may overlap, and
 * their gains matter only relative to each other, because the scaling sets the final level.
 * Nothing is kept between calls.
 */
#include "cues.h"

#include <algorithm>
#include <initializer_list>

#include "instruments.h"
#include "pitch.h"

namespace music {

namespace {

// Renders the notes into a mono buffer just long enough to hold them, peaking at `peak`.
AudioBuffer renderCue(int sampleRate, std::initializer_list<Note> notes, double peak) {
    double end = 0.0;
    for (const Note& note : notes) end = std::max(end, noteEnd(note));
    // The length is settled before any mixing because renderNote drops whatever lies past the
    // buffer's end.
    AudioBuffer buffer = makeSilence(sampleRate, end + 0.005, false);
    for (const Note& note : notes) renderNote(note, buffer);
    // Scaling waits until the notes are summed, since overlapping notes can add up to more than
    // either alone.
    normalisePeak(buffer, peak);
    fadeEdges(buffer, 0.001, 0.01);
    return buffer;
}

}  // namespace

// The glide is over at 25 ms, 15 ms before the release begins.
AudioBuffer makeMenuClick(int sampleRate) {
    // A quick downward glide makes a rounded "tock" rather than a beep.
    return renderCue(sampleRate,
                     {{.start = 0.0,
                       .length = 0.04,
                       .frequency = 1000.0,
                       .timbre = Timbre::Tap,
                       .glideTo = 700.0,
                       .glideSeconds = 0.025}},
                     0.5);
}

// The second note starts at 0.06 s, just as the first begins its release. The names are
// dereferenced unchecked, so each must be a valid note: an empty optional here is undefined
// behaviour.
AudioBuffer makeAnswerChime(int sampleRate) {
    return renderCue(sampleRate,
                     {{.start = 0.0,
                       .length = 0.06,
                       .frequency = *noteFrequency("G5"),
                       .gain = 0.8,
                       .timbre = Timbre::Chime},
                      {.start = 0.06,
                       .length = 0.08,
                       .frequency = *noteFrequency("C6"),
                       .timbre = Timbre::Chime}},
                     0.56);
}

// The run steps every 0.08 s with 0.07 s notes and rising gains; the last two notes start together
// at 0.24 s.
AudioBuffer makeCheer(int sampleRate) {
    return renderCue(
        sampleRate,
        {{.start = 0.0,
          .length = 0.07,
          .frequency = *noteFrequency("C5"),
          .gain = 0.6,
          .timbre = Timbre::Chime},
         {.start = 0.08,
          .length = 0.07,
          .frequency = *noteFrequency("E5"),
          .gain = 0.65,
          .timbre = Timbre::Chime},
         {.start = 0.16,
          .length = 0.07,
          .frequency = *noteFrequency("G5"),
          .gain = 0.7,
          .timbre = Timbre::Chime},
         {.start = 0.24, .length = 0.3, .frequency = *noteFrequency("C6"), .timbre = Timbre::Bell},
         {.start = 0.24,
          .length = 0.3,
          .frequency = *noteFrequency("G5"),
          .gain = 0.5,
          .timbre = Timbre::Bell}},
        0.4);
}

// The second tap starts 60 ms after the first begins its release, which keeps the knocks apart.
AudioBuffer makeLockedKnock(int sampleRate) {
    return renderCue(sampleRate,
                     {{.start = 0.0,
                       .length = 0.05,
                       .frequency = *noteFrequency("G4"),
                       .gain = 0.9,
                       .timbre = Timbre::Tap,
                       .glideTo = *noteFrequency("F4"),
                       .glideSeconds = 0.04},
                      {.start = 0.11,
                       .length = 0.06,
                       .frequency = *noteFrequency("E4"),
                       .timbre = Timbre::Tap,
                       .glideTo = *noteFrequency("D4"),
                       .glideSeconds = 0.05}},
                     0.5);
}

// The E5 is held until 0.11 s and the B5 enters at 0.1 s, so the two overlap slightly.
AudioBuffer makeUnlock(int sampleRate) {
    return renderCue(sampleRate,
                     {{.start = 0.0,
                       .length = 0.03,
                       .frequency = 1200.0,
                       .gain = 0.6,
                       .timbre = Timbre::Tap,
                       .glideTo = 900.0,
                       .glideSeconds = 0.02},
                      {.start = 0.05,
                       .length = 0.06,
                       .frequency = *noteFrequency("E5"),
                       .gain = 0.7,
                       .timbre = Timbre::Chime},
                      {.start = 0.1,
                       .length = 0.06,
                       .frequency = *noteFrequency("B5"),
                       .timbre = Timbre::Chime}},
                     0.5);
}

}  // namespace music
