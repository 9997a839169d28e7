/*
 * Turns notes into sound by adding up sine partials, frame by frame. A note's timbre picks a
 * voice, which sets the envelope times, the detuning and the partials; phase and level are then
 * computed afresh from the time since the note began, and the sum is mixed in through addPanned.
 * No state passes from one note to the next. Both public render functions share one loop and
 * differ only in what happens past the buffer's end.
 */
#include "instruments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace music {

namespace {

struct Partial {
    double ratio;  // of the fundamental
    double amplitude;
    double decayScale;  // this partial's decay time as a share of the voice's
};

struct Voice {
    double attack;   // seconds, raised-cosine rise
    double decay;    // seconds for an e-fold fall while held; 0 means sustained
    double release;  // seconds, raised-cosine fall after the note's length
    double detuneCents;
    std::span<const Partial> partials;
};

// Odd harmonics at 1/n² of the fundamental, the proportions of a triangle wave.
constexpr std::array kPadPartials{Partial{1.0, 1.0, 1.0}, Partial{3.0, 1.0 / 9.0, 1.0},
                                  Partial{5.0, 1.0 / 25.0, 1.0}};
constexpr std::array kBassPartials{Partial{1.0, 1.0, 1.0}, Partial{2.0, 0.12, 0.5}};
constexpr std::array kBellPartials{Partial{1.0, 1.0, 1.0}, Partial{2.0, 0.30, 0.35},
                                   Partial{3.0, 0.10, 0.20}, Partial{4.0, 0.04, 0.12}};
constexpr std::array kPluckPartials{Partial{1.0, 1.0, 1.0}, Partial{2.0, 0.20, 0.40}};
constexpr std::array kTapPartials{Partial{1.0, 1.0, 1.0}, Partial{2.0, 0.15, 0.5}};
constexpr std::array kChimePartials{Partial{1.0, 1.0, 1.0}, Partial{2.0, 0.35, 0.6},
                                    Partial{3.0, 0.12, 0.4}};

Voice voiceOf(Timbre timbre) {
    switch (timbre) {
        case Timbre::Pad:
            return {0.6, 0.0, 1.2, 4.0, kPadPartials};
        case Timbre::Bass:
            return {0.03, 1.6, 0.35, 0.0, kBassPartials};
        case Timbre::Bell:
            return {0.006, 0.9, 0.25, 0.0, kBellPartials};
        case Timbre::Pluck:
            return {0.004, 0.45, 0.15, 0.0, kPluckPartials};
        case Timbre::Tap:
            return {0.002, 0.035, 0.05, 0.0, kTapPartials};
        case Timbre::Chime:
            return {0.003, 0.09, 0.08, 0.0, kChimePartials};
    }
    return {0.01, 0.5, 0.1, 0.0, kPluckPartials};
}

double raisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Envelope of one partial `t` seconds into the note.
double envelope(const Voice& voice, const Partial& partial, double length, double t) {
    double level = t < voice.attack ? raisedCosine(t / voice.attack) : 1.0;
    // The decay runs from the note's start, through attack and release too. For a Bell after 0.9 s
    // the fundamental is at about 0.37, while the second partial, with a decay of 0.9 * 0.35 =
    // 0.315 s, is down to about 0.06.
    if (voice.decay > 0.0) level *= std::exp(-t / (voice.decay * partial.decayScale));
    // This reaches zero at length + release, where renderInto stops; any later the cosine would
    // climb again.
    if (t > length) level *= 1.0 - raisedCosine((t - length) / voice.release);
    return level;
}

// Phase of the fundamental in cycles, with an optional exponential pitch glide.
double phaseCycles(const Note& note, double t) {
    if (note.glideTo <= 0.0 || note.glideSeconds <= 0.0) return note.frequency * t;
    // The pitch is frequency * exp(k * t), and the cycles are its integral over time; multiplying
    // the current pitch by t would give a wrong phase. From 1000 to 700 Hz in 0.025 s, k is about
    // -14.3 and the glide covers about 21 cycles.
    const double k = std::log(note.glideTo / note.frequency) / note.glideSeconds;
    const double inGlide = std::min(t, note.glideSeconds);
    double cycles = note.frequency * (std::exp(k * inGlide) - 1.0) / k;
    // The steady part adds to the cycles already run, so the wave goes on without a jump.
    if (t > note.glideSeconds) cycles += note.glideTo * (t - note.glideSeconds);
    return cycles;
}

enum class PastTheEnd { Dropped, WrapsToStart };

void renderInto(const Note& note, AudioBuffer& buffer, PastTheEnd pastTheEnd) {
    const Voice voice = voiceOf(note.timbre);
    const double rate = buffer.sampleRate;
    // The start must not be negative, since the frame index is unsigned.
    const auto first = static_cast<std::size_t>(std::llround(note.start * rate));
    const auto count = static_cast<std::size_t>((note.length + voice.release) * rate);
    const double nyquist = rate / 2.0;
    const std::size_t frames = buffer.frames();
    // The detuned pair beats slowly, which keeps a held chord alive without any vibrato.
    const std::array<double, 2> detune{std::pow(2.0, voice.detuneCents / 1200.0),
                                       std::pow(2.0, -voice.detuneCents / 1200.0)};
    // At 4 cents either way, a C4 of 261.6 Hz becomes two tones about 1.2 Hz apart.
    const int copies = voice.detuneCents > 0.0 ? 2 : 1;

    for (std::size_t i = 0; i < count; ++i) {
        std::size_t frame = first + i;
        if (frame >= frames) {
            // Frames only move forward, so the first one past the end finishes a dropped note. The
            // test for an empty buffer also guards the remainder below, which lets a note longer
            // than the buffer wrap more than once.
            if (pastTheEnd == PastTheEnd::Dropped || frames == 0) return;
            frame %= frames;
        }
        const double t = static_cast<double>(i) / rate;
        const double cycles = phaseCycles(note, t);
        for (int c = 0; c < copies; ++c) {
            double value = 0.0;
            for (const Partial& partial : voice.partials) {
                // A partial at or above half the sample rate would fold back as a false lower
                // tone.
                if (note.frequency * partial.ratio * detune[c] >= nyquist) continue;
                const double phase = 2.0 * std::numbers::pi * cycles * partial.ratio * detune[c];
                value +=
                    partial.amplitude * envelope(voice, partial, note.length, t) * std::sin(phase);
            }
            const double pan = copies == 2 ? note.pan + (c == 0 ? -0.3 : 0.3) : note.pan;
            addPanned(buffer, frame, note.gain * value / copies, pan);
        }
    }
}

}  // namespace

// The result counts from the buffer's start, as note.start is included: a Chime at 0.06 s with
// length 0.08 s ends at 0.22 s.
double noteEnd(const Note& note) {
    return note.start + note.length + voiceOf(note.timbre).release;
}

void renderNote(const Note& note, AudioBuffer& buffer) {
    renderInto(note, buffer, PastTheEnd::Dropped);
}

void renderNoteLooped(const Note& note, AudioBuffer& buffer) {
    renderInto(note, buffer, PastTheEnd::WrapsToStart);
}

}  // namespace music
