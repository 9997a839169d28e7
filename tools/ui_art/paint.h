#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace ui_art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// The house palette: every picture draws from these few colours and their two tones.
namespace palette {
inline constexpr Rgb outline = hex(0x4a3b32);
inline constexpr Rgb cream = hex(0xfbf3e4);
inline constexpr Rgb peach = hex(0xf6d5b8);
inline constexpr Rgb honey = hex(0xe2b27a);
inline constexpr Rgb wood = hex(0xb9794a);
inline constexpr Rgb leaf = hex(0x8fc17a);
inline constexpr Rgb moss = hex(0x5e9e57);
inline constexpr Rgb sky = hex(0xbfe3f2);
inline constexpr Rgb tomato = hex(0xe8614d);
inline constexpr Rgb sunflower = hex(0xf6c64a);
inline constexpr Rgb teal = hex(0x4fb3a9);
inline constexpr Rgb lilac = hex(0xb49fd8);
inline constexpr Rgb menuGreen = hex(0xa5bf7e);  // the colour behind all scenes
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb paper = hex(0xfdf8ee);
inline constexpr Rgb shareBlue = hex(0x4a6fb8);
}  // namespace palette

inline constexpr double kOutline = 3.5;  // the outline width at 1x

Rgb mix(Rgb a, Rgb b, double t);
inline Rgb lighter(Rgb c, double t = 0.35) {
    return mix(c, palette::white, t);
}
inline Rgb darker(Rgb c, double t = 0.22) {
    return mix(c, palette::outline, t);
}

void setColor(cairo_t* cr, Rgb c, double alpha = 1.0);

// Path builders (they only add to the current path).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double cx, double cy, double r);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double turn = 0.0);

// Fills the current path and strokes the warm outline round it.
void fillOutlined(cairo_t* cr, Rgb fill, double width = kOutline);
void fillOnly(cairo_t* cr, Rgb fill, double alpha = 1.0);

// Everything drawn by `body`, shifted 3 points down and a little darker: the pressed look.
void drawPressed(cairo_t* cr, const std::function<void()>& body, double shift = 3.0,
                 double darken = 0.16);

// Darkens what is drawn so far, leaving transparent pixels transparent.
void darkenDrawn(cairo_t* cr, double amount);

// The locked look: grey, darker; operates on the whole target surface.
void desaturateAndDarken(cairo_t* cr, double brightness);

// Blurs the whole target surface (three box passes, radius in 1x points).
void blurTarget(cairo_t* cr, double radius);

// A soft shape: `shape` drawn into a blurred group, then painted with the given colour.
void softShape(cairo_t* cr, double radius, Rgb color, double alpha,
               const std::function<void(cairo_t*)>& shape);

// Union of circles with one outer outline, as clouds and tree crowns need.
struct Blob {
    double x, y, r;
};
void blobUnion(cairo_t* cr, const std::vector<Blob>& blobs, Rgb fill, Rgb line, double width);

// A padlock, centred, `size` tall.
void padlock(cairo_t* cr, double cx, double cy, double size);

enum class Weight { Bold, Regular };

// Sans text centred on (cx, cy), filled, with an optional outline behind it.
void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                 double outlineWidth = 0.0, Rgb line = palette::outline,
                 Weight weight = Weight::Bold);
double textWidth(cairo_t* cr, const char* text, double size, Weight weight = Weight::Bold);

// A small deterministic random source so every run draws the same texture.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    double next();  // in [0, 1)
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }

  private:
    std::uint32_t state_;
};

}  // namespace ui_art
