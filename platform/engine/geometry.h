#pragma once

#include <cstdint>

namespace lv {

// Canvas coordinates: 1024 x 768 points, origin top left, y downward.
inline constexpr double kCanvasWidth = 1024;
inline constexpr double kCanvasHeight = 768;

struct Point {
    double x = 0;
    double y = 0;
};

struct Size {
    double w = 0;
    double h = 0;
};

inline constexpr Size kCanvasSize{kCanvasWidth, kCanvasHeight};
inline constexpr Point kCanvasCentre{kCanvasWidth / 2, kCanvasHeight / 2};

// Channels 0-255. Used for text and rectangle colours and for tints.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kNoTint = kWhite;

}  // namespace lv
