/*
 * Builds a whole wav file in memory, a 44-byte header and then the samples as 16-bit PCM, and
 * writes it out in one call.
 */
#include "wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <vector>

namespace music {

namespace {

// RIFF fields are little-endian whatever the machine is, so bytes are laid out by hand.
void putLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    // The lowest byte goes first: 44100 (0xAC44) in four bytes is 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void putTag(std::vector<char>& out, const char (&tag)[5]) {
    // The fifth character is the literal's closing zero, which must stay out of the file.
    out.insert(out.end(), tag, tag + 4);
}

std::int16_t toPcm16(float sample) {
    // Clipping comes first because a louder sample would not fit 16 bits; the results span -32767
    // to 32767.
    const float clipped = std::clamp(sample, -1.0f, 1.0f);
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
}

}  // namespace

bool writeWav16(const std::string& path, const AudioBuffer& buffer) {
    const std::uint32_t channels = buffer.isStereo() ? 2 : 1;
    const std::uint32_t bytesPerFrame = channels * 2;
    const auto dataBytes = static_cast<std::uint32_t>(buffer.frames() * bytesPerFrame);
    const auto rate = static_cast<std::uint32_t>(buffer.sampleRate);

    std::vector<char> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // Counts what follows this field: 36 more header bytes and the samples.
    putLittleEndian(out, 36 + dataBytes, 4);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    putLittleEndian(out, 16, 4);  // size of the PCM format block
    putLittleEndian(out, 1, 2);   // PCM
    putLittleEndian(out, channels, 2);
    putLittleEndian(out, rate, 4);
    putLittleEndian(out, rate * bytesPerFrame, 4);
    putLittleEndian(out, bytesPerFrame, 2);
    putLittleEndian(out, 16, 2);
    putTag(out, "data");
    putLittleEndian(out, dataBytes, 4);
    // Stereo samples alternate, left before right in each frame.
    for (std::size_t i = 0; i < buffer.frames(); ++i) {
        putLittleEndian(out, static_cast<std::uint16_t>(toPcm16(buffer.left[i])), 2);
        if (channels == 2) {
            putLittleEndian(out, static_cast<std::uint16_t>(toPcm16(buffer.right[i])), 2);
        }
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream in a failed state, so this catches it too.
    if (!file) {
        std::cerr << "music_gen: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace music
