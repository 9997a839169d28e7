/*
 * Writes the piece as a list of timed notes, built from two constant tables: a round of four
 * chords and the tune as text. composeLoop goes bar by bar, adding the accompaniment and then the
 * tune, both placed in seconds from the bar's start. The list is therefore grouped by bar but not
 * sorted by start time. Notes near the end may ring past score.seconds, so the list is meant for
 * renderNoteLooped.
 */
#include "loop_score.h"

#include <array>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "pitch.h"

namespace music {

namespace {

// A beat lasts 0.75 s, an eighth 0.375 s and a bar 3 s. The echo times in main.cpp are plain
// numbers, so a new tempo needs new ones there.
constexpr double kBeat = 60.0 / 80.0;
constexpr double kEighth = kBeat / 2.0;
constexpr double kBar = 4.0 * kBeat;
// This also sizes kTune: missing rows become silent bars, extra ones do not compile. A multiple of
// four keeps the chord round whole at the loop point.
constexpr int kBars = 20;

// Every chord uses only tones of the pentatonic scale (C D E G A), voiced close together so
// that the pad moves by small steps.
struct Chord {
    std::array<std::string_view, 3> pad;
    std::string_view root;
    std::string_view fifth;
    std::array<std::string_view, 4> arpeggio;
};

constexpr std::array<Chord, 4> kRound{{
    {{"G3", "C4", "E4"}, "C3", "G2", {"C5", "G5", "E5", "G5"}},
    {{"A3", "C4", "E4"}, "A2", "E3", {"A4", "E5", "C5", "E5"}},
    {{"A3", "C4", "D4"}, "D3", "A2", {"D5", "A5", "C5", "A4"}},
    {{"G3", "A3", "D4"}, "G2", "D3", {"G4", "D5", "A4", "D5"}},
}};

// The tune, one bar a line, as note:eighths ("r" rests). Bars 1 to 4 carry none.
constexpr std::array<std::string_view, kBars> kTune{
    "",
    "",
    "",
    "",
    "E5:2 G5:2 A5:2 G5:2",
    "E5:3 D5:1 C5:4",
    "D5:2 E5:2 A4:2 C5:2",
    "D5:6 r:2",
    "E5:2 G5:2 A5:2 C6:2",
    "A5:3 G5:1 E5:4",
    "D5:2 E5:2 G5:2 E5:2",
    "D5:4 r:4",
    "G5:2 A5:2 C6:3 A5:1",
    "G5:2 E5:2 A5:4",
    "G5:2 A5:2 D6:2 C6:2",
    "A5:4 G5:2 r:2",
    "E5:2 G5:2 A5:2 G5:2",
    "E5:3 D5:1 C5:4",
    "D5:2 C5:2 A4:2 C5:2",
    "D5:4 r:4",
};

// A misspelt name is reported and sounds as A4, and the rendering goes on.
double frequencyOf(std::string_view name) {
    if (auto hz = noteFrequency(name)) return *hz;
    std::cerr << "music_gen: unknown note " << name << "\n";
    return 440.0;
}

// Each word needs a number after its colon, or std::stod throws. The eighths of a bar should add
// up to 8, which is not checked here. "E5:3 D5:1 C5:4" starts its notes at 0, 1.125 and 1.5 s into
// the bar.
void addTuneBar(std::vector<Note>& notes, std::string_view bar, double barStart) {
    std::istringstream words{std::string(bar)};
    std::string word;
    double at = barStart;
    while (words >> word) {
        const auto colon = word.find(':');
        const std::string name = word.substr(0, colon);
        const double length = std::stod(word.substr(colon + 1)) * kEighth;
        if (name != "r") {
            notes.push_back({.start = at,
                             .length = length * 0.9,
                             .frequency = frequencyOf(name),
                             .gain = 0.30,
                             .timbre = Timbre::Bell});
        }
        // Rests move the time on too, though they add no note.
        at += length;
    }
}

void addAccompanimentBar(std::vector<Note>& notes, const Chord& chord, int bar) {
    const double start = bar * kBar;
    const bool intro = bar < 4;

    for (std::string_view tone : chord.pad) {
        notes.push_back({.start = start,
                         .length = kBar,
                         .frequency = frequencyOf(tone),
                         .gain = 0.10,
                         .timbre = Timbre::Pad});
    }
    // Held for 1.05 s with a release of 0.35 s, the root is silent by 1.4 s, just before the fifth
    // enters at 1.5 s.
    notes.push_back({.start = start,
                     .length = 1.4 * kBeat,
                     .frequency = frequencyOf(chord.root),
                     .gain = 0.28,
                     .timbre = Timbre::Bass});
    notes.push_back({.start = start + 2 * kBeat,
                     .length = 1.4 * kBeat,
                     .frequency = frequencyOf(chord.fifth),
                     .gain = 0.18,
                     .timbre = Timbre::Bass});

    // Eighth-note arpeggios open the piece; under the tune they thin to one note a beat.
    const int steps = intro ? 8 : 4;
    // Either way the steps fill the bar: 8 * 0.375 s or 4 * 0.75 s. The introduction plays the
    // four tones twice.
    const double step = intro ? kEighth : kBeat;
    for (int i = 0; i < steps; ++i) {
        notes.push_back({.start = start + i * step,
                         .length = step * 0.8,
                         .frequency = frequencyOf(chord.arpeggio[i % 4]),
                         .gain = intro ? 0.14 : 0.09,
                         .pan = (i % 2 == 0) ? -0.35 : 0.35,
                         .timbre = Timbre::Pluck});
    }
}

}  // namespace

LoopScore composeLoop() {
    LoopScore score{.seconds = kBars * kBar};
    for (int bar = 0; bar < kBars; ++bar) {
        addAccompanimentBar(score.notes, kRound[bar % kRound.size()], bar);
        addTuneBar(score.notes, kTune[bar], bar * kBar);
    }
    return score;
}

}  // namespace music
