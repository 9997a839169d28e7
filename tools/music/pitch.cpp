/*
 * Reads a note name as a letter, an optional accidental and one octave digit, then goes through
 * the MIDI note number to hertz.
 */
#include "pitch.h"

#include <cctype>
#include <cmath>

namespace music {

std::optional<double> noteFrequency(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t pos = 1;
    if (name[pos] == '#') {
        ++semitone;
        ++pos;
    } else if (name[pos] == 'b') {
        --semitone;
        ++pos;
    }
    // The length is tested first, so a name such as "C#" is refused before name[pos] is read.
    if (pos + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[pos]))) {
        return std::nullopt;
    }
    const int octave = name[pos] - '0';
    // C4 gives 12 * 5 + 0 = 60, about 261.6 Hz.
    const int midi = 12 * (octave + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace music
