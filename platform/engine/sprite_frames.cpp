#include "platform/engine/sprite_frames.h"

#include <cmath>

namespace lv {

int SpriteSheetSpec::columns() const {
    if (frameWidth <= 0) return 1;
    // A sheet may be a fraction of a point wider than its cells (the pail's is 643 for 5 x 128.5).
    int n = static_cast<int>(std::floor(sheetWidth / frameWidth + 1e-6));
    return n < 1 ? 1 : n;
}

double SpriteSheetSpec::frameLeft(int frame) const {
    return ((frame - 1) % columns()) * frameWidth;
}

double SpriteSheetSpec::frameTop(int frame) const {
    return ((frame - 1) / columns()) * frameHeight;
}

SpriteSequenceSpec SpriteSequenceSpec::consecutive(int first, int count, double passMs,
                                                   int passes) {
    SpriteSequenceSpec s;
    for (int i = 0; i < count; ++i) s.frames.push_back(first + i);
    s.passMs = passMs;
    s.passes = passes;
    return s;
}

int SpriteSequenceSpec::frameAt(double elapsedMs) const {
    if (frames.empty()) return 1;
    // Written so that a time that is not a number reads as not started.
    if (!(elapsedMs >= 0)) return frames.front();
    if (!(passMs > 0)) return frames.back();
    const auto n = static_cast<long long>(frames.size());
    const long long total = n * (passes < 1 ? 1 : passes);
    // Compared before any conversion: a time far past the end (or infinite) is no integer.
    // The small epsilon keeps an entry boundary that falls exactly on a whole millisecond from
    // being read as the entry before it (1400 ms / 21 entries is not exact in binary).
    const double position = std::floor(elapsedMs * static_cast<double>(n) / passMs + 1e-7);
    if (!(position < static_cast<double>(total))) return frames.back();
    const auto entry = static_cast<long long>(position);
    return frames[static_cast<std::size_t>(entry % n)];
}

}  // namespace lv
