#pragma once

#include <string>

#include "audio_buffer.h"

namespace music {

// Writes a 16-bit PCM RIFF/WAVE file (mono or stereo, as the buffer is). Samples beyond
// [-1, 1] are clipped. Returns false, with a message on stderr, when the file cannot be written.
bool writeWav16(const std::string& path, const AudioBuffer& buffer);

}  // namespace music
