#pragma once

#include <optional>
#include <string_view>

namespace music {

// Frequency in Hz of a note name such as "C4", "A#3" or "Eb5" (A4 = 440 Hz, equal temperament).
// Gives nothing for a name that is not a note.
std::optional<double> noteFrequency(std::string_view name);

}  // namespace music
