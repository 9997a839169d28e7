#pragma once

#include "audio_buffer.h"

namespace music {

// The few soft voices the music and the cues are played on. All are sums of a handful of sine
// partials with rounded envelopes: nothing sharp enough to tire a small child's ear.
enum class Timbre {
    Pad,    // sustained, triangle-like, slow swell; two slightly detuned copies for warmth
    Bass,   // round sine with a faint octave, slow decay
    Bell,   // the melody: a kalimba-like tone whose upper partials fade first
    Pluck,  // a quieter, shorter bell for arpeggios
    Tap,    // a very short, woody tone: the menu click
    Chime,  // a short bright bell: the answer sound
};

struct Note {
    double start = 0.0;   // seconds from the start of the buffer
    double length = 0.0;  // seconds until the release begins
    double frequency = 440.0;
    double gain = 1.0;
    double pan = 0.0;  // -1 left .. +1 right
    Timbre timbre = Timbre::Bell;
    double glideTo = 0.0;       // when > 0, the pitch slides to this frequency...
    double glideSeconds = 0.0;  // ...over this time from the note's start
};

// How long after its start a note stops sounding (its length plus its release).
double noteEnd(const Note& note);

// Mixes the note into the buffer; anything past the buffer's end is dropped.
void renderNote(const Note& note, AudioBuffer& buffer);
// Mixes the note into a buffer that repeats without end: what rings on past its end sounds at
// its start.
void renderNoteLooped(const Note& note, AudioBuffer& buffer);

}  // namespace music
