// music_gen: renders the app's background loop and its two sound cues as 16-bit wav files.
//
//   music_gen loop  OUT.wav   the 60 s background loop (stereo, 44.1 kHz)
//   music_gen click OUT.wav   the menu click (mono)
//   music_gen chime OUT.wav   the answer sound (mono)
//
// Everything is computed, nothing is random: the same build gives the same files.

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

music::AudioBuffer renderLoop() {
    const music::LoopScore score = music::composeLoop();
    music::AudioBuffer buffer = music::makeSilence(kSampleRate, score.seconds, true);
    for (const music::Note& note : score.notes) music::renderNote(note, buffer);
    // Echo times of three and four eighths keep the repeats on the beat grid.
    music::addEcho(buffer, 0.5625, 0.75, 0.25, 0.18);
    // Music sits well under the spoken words, which peak at -3 dB.
    music::normalisePeak(buffer, 0.45);
    // The ends meet at silence: a tiny fade-in, and a longer fade over the last beat that only
    // trims the echo left over from the last bar.
    music::fadeEdges(buffer, 0.01, 0.6);
    return buffer;
}

int usage() {
    std::cerr << "usage: music_gen loop|click|chime OUT.wav\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string_view what = argv[1];
    const std::string out = argv[2];

    music::AudioBuffer buffer;
    if (what == "loop") {
        buffer = renderLoop();
    } else if (what == "click") {
        buffer = music::makeMenuClick(kSampleRate);
    } else if (what == "chime") {
        buffer = music::makeAnswerChime(kSampleRate);
    } else {
        return usage();
    }
    return music::writeWav16(out, buffer) ? 0 : 1;
}
