// music_gen: renders the app's background loop and its sound cues as 16-bit wav files.
//
//   music_gen loop  OUT.wav [GAIN_DB]   the 60 s background loop (stereo, 44.1 kHz), its
//                                      peak at -7 dBFS, then GAIN_DB more (for its loudness)
//   music_gen click OUT.wav   the menu click (mono)
//   music_gen chime OUT.wav   the answer sound (mono)
//   music_gen cheer OUT.wav   a finished room's cheer (mono)
//   music_gen locked OUT.wav  a locked card's knock (mono)
//   music_gen unlock OUT.wav  a card's lock coming open (mono)
//
// Everything is computed, nothing is random: the same build gives the same files.

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "audio_buffer.h"
#include "cues.h"
#include "instruments.h"
#include "loop_score.h"
#include "wav_writer.h"

namespace {

constexpr int kSampleRate = 44100;

// The loop plays without end, so it is rendered as a circle: what rings on past the last bar
// (releases, the echo) sounds over the first bars, as it would when the music comes round
// again, and nothing fades at the loop point.
music::AudioBuffer renderLoop(double gainDb) {
    const music::LoopScore score = music::composeLoop();
    music::AudioBuffer buffer = music::makeSilence(kSampleRate, score.seconds, true);
    for (const music::Note& note : score.notes) music::renderNoteLooped(note, buffer);
    // Echo times of three and four eighths keep the repeats on the beat grid.
    music::addLoopedEcho(buffer, 0.5625, 0.75, 0.25, 0.18);
    // Music sits well under the spoken words; make-music sets the last step from its loudness.
    music::normalisePeak(buffer, 0.45 * std::pow(10.0, gainDb / 20.0));
    return buffer;
}

int usage() {
    std::cerr << "usage: music_gen loop OUT.wav [GAIN_DB] | click|chime|cheer|locked|unlock "
                 "OUT.wav\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string_view what = argv[1];
    const std::string out = argv[2];
    double gainDb = 0.0;
    if (argc == 4 && what == "loop") {
        char* end = nullptr;
        gainDb = std::strtod(argv[3], &end);
        if (end == argv[3] || *end != '\0' || gainDb > 12.0 || gainDb < -40.0) return usage();
    } else if (argc != 3) {
        return usage();
    }

    music::AudioBuffer buffer;
    if (what == "loop") {
        buffer = renderLoop(gainDb);
    } else if (what == "click") {
        buffer = music::makeMenuClick(kSampleRate);
    } else if (what == "chime") {
        buffer = music::makeAnswerChime(kSampleRate);
    } else if (what == "cheer") {
        buffer = music::makeCheer(kSampleRate);
    } else if (what == "locked") {
        buffer = music::makeLockedKnock(kSampleRate);
    } else if (what == "unlock") {
        buffer = music::makeUnlock(kSampleRate);
    } else {
        return usage();
    }
    return music::writeWav16(out, buffer) ? 0 : 1;
}
