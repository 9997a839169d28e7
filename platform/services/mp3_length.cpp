#include "platform/services/mp3_length.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "platform/services/asset_path.h"

namespace lv {

namespace {

struct FrameHeader {
    bool mpeg1 = false;
    bool mono = false;
    int sampleRate = 0;
    int samples = 0;  // per frame
    std::size_t bytes = 0;
};

std::uint32_t bigEndian(std::string_view b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// A layer III frame header at `at`, or nothing.
std::optional<FrameHeader> frameAt(std::string_view b, std::size_t at) {
    if (at + 4 > b.size()) return std::nullopt;
    const std::uint32_t h = bigEndian(b, at, 4);
    if ((h >> 21) != 0x7FF) return std::nullopt;
    const unsigned version = (h >> 19) & 3;  // 0: 2.5, 2: 2, 3: 1
    const unsigned layer = (h >> 17) & 3;    // 1: layer III
    const unsigned bitrateIndex = (h >> 12) & 15;
    const unsigned rateIndex = (h >> 10) & 3;
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    static constexpr std::array<int, 15> kMpeg1Kbps{0,   32,  40,  48,  56,  64,  80, 96,
                                                    112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> kMpeg2Kbps{0,  8,  16, 24,  32,  40,  48, 56,
                                                    64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> kMpeg1Rates{44100, 48000, 32000};
    FrameHeader f;
    f.mpeg1 = version == 3;
    f.mono = ((h >> 6) & 3) == 3;
    f.sampleRate = kMpeg1Rates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    f.samples = f.mpeg1 ? 1152 : 576;
    const int kbps = (f.mpeg1 ? kMpeg1Kbps : kMpeg2Kbps)[bitrateIndex];
    const std::size_t padding = (h >> 9) & 1;
    f.bytes = static_cast<std::size_t>((f.mpeg1 ? 144 : 72) * kbps * 1000 / f.sampleRate) + padding;
    return f;
}

// Where the audio starts: after an ID3v2 tag, if there is one.
std::size_t audioStart(std::string_view b) {
    if (b.size() < 10 || b.substr(0, 3) != "ID3") return 0;
    std::size_t size = 0;
    for (int i = 6; i < 10; ++i) size = (size << 7) | (static_cast<unsigned char>(b[i]) & 0x7F);
    const bool footer = (static_cast<unsigned char>(b[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

struct GaplessInfo {
    bool isTagFrame = false;  // the frame carries the header only, no audio
    long trim = 0;            // encoder delay plus padding, in samples
};

// lame's "Xing"/"Info" header in the first frame, with its delay and padding.
GaplessInfo gaplessInfo(std::string_view b, std::size_t frame, const FrameHeader& f) {
    const std::size_t sideInfo = f.mpeg1 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
    std::size_t at = frame + 4 + sideInfo;
    if (at + 8 > b.size() || frame + f.bytes > b.size()) return {};
    const std::string_view tag = b.substr(at, 4);
    if (tag != "Xing" && tag != "Info") return {};
    const std::uint32_t flags = bigEndian(b, at + 4, 4);
    at += 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
          ((flags & 8) ? 4 : 0);
    GaplessInfo info{.isTagFrame = true};
    // The encoder's extension: 9 bytes of its name, then 12 bytes of settings, then the delay
    // and the padding in 12 bits each.
    if (at + 24 <= frame + f.bytes && b.substr(at, 4) == "LAME") {
        const std::uint32_t both = bigEndian(b, at + 21, 3);
        info.trim = static_cast<long>((both >> 12) + (both & 0xFFF));
    }
    return info;
}

}  // namespace

std::optional<double> mp3PlayingMs(std::string_view bytes) {
    std::size_t at = audioStart(bytes);
    const auto first = frameAt(bytes, at);
    if (!first) return std::nullopt;
    const GaplessInfo gapless = gaplessInfo(bytes, at, *first);
    if (gapless.isTagFrame) at += first->bytes;
    long samples = 0;
    while (const auto frame = frameAt(bytes, at)) {
        // A frame that runs past the end is cut off; decoders drop it too.
        if (at + frame->bytes > bytes.size()) break;
        samples += frame->samples;
        at += frame->bytes;
    }
    if (samples == 0) return std::nullopt;
    if (samples > gapless.trim) samples -= gapless.trim;
    return 1000.0 * static_cast<double>(samples) / first->sampleRate;
}

std::optional<double> mp3FilePlayingMs(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // In large reads: through the stream's iterator, byte by byte, the menu's first spoken
    // word cost a browser's frame a quarter of its time.
    std::string bytes;
    std::array<char, 16384> chunk;
    while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    return mp3PlayingMs(bytes);
}

double soundLengthMs(const std::string& assetsRoot, const std::string& path) {
    if (assetsRoot.empty()) return 0;
    const auto file = assetFile(assetsRoot, path);
    if (!file) return 0;
    return mp3FilePlayingMs(*file).value_or(0);
}

}  // namespace lv
