#pragma once

#include <string>
#include <vector>

namespace lv {

// A sheet of equal cells, counted from 1 at the top-left corner, left to right, then row by row.
// Sizes are canvas points and may be fractional; the picture's pixels are scaled to them.
struct SpriteSheetSpec {
    std::string file;  // asset path
    double frameWidth = 0;
    double frameHeight = 0;
    int frameCount = 0;
    double sheetWidth = 0;
    double sheetHeight = 0;

    int columns() const;
    // Top-left corner of frame n (from 1) in sheet points.
    double frameLeft(int frame) const;
    double frameTop(int frame) const;
};

// The order of frames for one pass; the pass time is shared evenly among the entries. After the
// last pass the sprite holds the last entry.
struct SpriteSequenceSpec {
    std::vector<int> frames;
    double passMs = 0;
    int passes = 1;

    static SpriteSequenceSpec consecutive(int first, int count, double passMs, int passes);
    // The frame shown `elapsedMs` after the sprite started.
    int frameAt(double elapsedMs) const;
    double totalMs() const { return passMs * passes; }
};

}  // namespace lv
