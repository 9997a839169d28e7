// Shared drawing kit of the room picture generator: palette, outlined flat shapes and small
// animation helpers. Every room draws through these so all pictures share one style.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>

namespace room_art {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

constexpr Color hex(std::uint32_t rgb, double alpha = 1.0) {
    return Color{((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                 alpha};
}

namespace pal {
inline constexpr Color outline = hex(0x4a3b32);
inline constexpr Color cream = hex(0xfbf3e4);
inline constexpr Color peach = hex(0xf6d5b8);
inline constexpr Color honey = hex(0xe2b27a);
inline constexpr Color wood = hex(0xb9794a);
inline constexpr Color green = hex(0x8fc17a);
inline constexpr Color darkGreen = hex(0x5e9e57);
inline constexpr Color sky = hex(0xbfe3f2);
inline constexpr Color tomato = hex(0xe8614d);
inline constexpr Color sunflower = hex(0xf6c64a);
inline constexpr Color teal = hex(0x4fb3a9);
inline constexpr Color lilac = hex(0xb49fd8);
inline constexpr Color white = hex(0xffffff);
inline constexpr Color paper = hex(0xfffdf8);
inline constexpr Color grey = hex(0xc9c2b8);
inline constexpr Color water = hex(0x7cc6e8);
}  // namespace pal

// One lighter and one darker tone per colour give the soft flat shading.
Color lighter(Color c, double amount = 0.35);
Color darker(Color c, double amount = 0.2);
Color with_alpha(Color c, double a);

struct Pt {
    double x, y;
};

// Drawing context: the cairo context plus the outline width in user units, so the outline
// stays 3-4 px whatever scale an icon or a 2x picture is drawn at.
struct Ctx {
    cairo_t* cr;
    double line = 3.5;
};

void set(const Ctx& c, Color col);

// Path builders (they add to the current path).
void rrect(const Ctx& c, double x, double y, double w, double h, double r);
void oval(const Ctx& c, double cx, double cy, double rx, double ry);
void poly(const Ctx& c, std::initializer_list<Pt> pts, bool close = true);
// A closed shape through the points with rounded corners (quadratic-like smoothing).
void blob(const Ctx& c, std::initializer_list<Pt> pts);

// Path consumers.
void fill_outlined(const Ctx& c, Color fill);
void fill_only(const Ctx& c, Color fill);
void stroke_line(const Ctx& c, Color col, double width);
void outline_only(const Ctx& c);

// Convenience shapes: filled, outlined.
void box(const Ctx& c, double x, double y, double w, double h, double r, Color fill);
void disc(const Ctx& c, double cx, double cy, double rx, double ry, Color fill);
void segment(const Ctx& c, Pt a, Pt b, Color col, double width);
// A thick line with the warm outline around it (a handle, a stem, a rod).
void rod(const Ctx& c, Pt a, Pt b, double width, Color fill);

// A four-pointed sparkle, filled without outline (a glow's twinkle).
void sparkle(const Ctx& c, double x, double y, double r, Color fill);

// A small soft highlight streak used on round things.
void shine(const Ctx& c, double cx, double cy, double rx, double ry);

// Animation helpers: k counts frames from 1.
double phase(int k, int count);  // 0 at frame 1, 1 at the last frame
double ease(double t);           // smooth start and stop
double bump(double t);           // 0 -> 1 -> 0 over t in 0..1
double clamp01(double t);
double ramp(double t, double from, double to);  // 0 before from, 1 after to, eased between

// Deterministic sprinkle (grass blades, leaves) without shared state.
struct Dice {
    std::uint32_t state;
    double next();  // 0..1
};

void save(const Ctx& c);
void restore(const Ctx& c);
void translate(const Ctx& c, double x, double y);
void rotate_about(const Ctx& c, double cx, double cy, double radians);
void scale_about(const Ctx& c, double cx, double cy, double sx, double sy);

}  // namespace room_art
