/*
 * Shapes, text and blur effects for cairo contexts. Shape builders append to the current path, and
 * the fill and stroke helpers use it up, so a shape must be painted before the next one with
 * another colour is built. The blur and grey effects skip the path and change the bytes of the
 * whole target, which must be a 32-bit ARGB image surface; they flush it before reading and mark
 * it dirty after writing. Lengths are in user units, and blur radii are turned into pixels through
 * the context's scale, so a picture looks alike at both sizes.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui_art {
namespace {

// Measures how long a unit step along x becomes in pixels, 2 under a doubled scale. Rotation does
// not change it, but a scale that differs between x and y would not be seen.
double deviceScale(cairo_t* cr) {
    double dx = 1, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    return std::hypot(dx, dy);
}

// One box pass along rows (step 4 bytes) or columns (step = stride) of premultiplied ARGB.
void boxPass(unsigned char* data, int count, int lines, int along, int across, int radius) {
    // Results wait here until the line is done, because the running sum still has to subtract the
    // original bytes.
    std::vector<int> window(static_cast<std::size_t>(count) * 4);
    // The divisor stays the full span at the ends too, so pixels beyond the edge count as
    // transparent. With radius 1, the values 90, 0, 0 become 30, 30, 0.
    const int span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        unsigned char* base = data + static_cast<std::ptrdiff_t>(line) * across;
        for (int ch = 0; ch < 4; ++ch) {
            int sum = 0;
            for (int i = 0; i <= radius && i < count; ++i) sum += base[i * along + ch];
            for (int i = 0; i < count; ++i) {
                window[static_cast<std::size_t>(i) * 4 + ch] = sum / span;
                const int add = i + radius + 1;
                const int drop = i - radius;
                if (add < count) sum += base[add * along + ch];
                if (drop >= 0) sum -= base[drop * along + ch];
            }
        }
        for (int i = 0; i < count; ++i)
            for (int ch = 0; ch < 4; ++ch)
                base[i * along + ch] =
                    static_cast<unsigned char>(window[static_cast<std::size_t>(i) * 4 + ch]);
    }
}

void blurSurface(cairo_surface_t* surface, int radius) {
    if (radius < 1) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Repeated box passes come close to a Gaussian blur. Colour can spread three times the radius,
    // so radius 6 reaches up to 18 pixels.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, w, h, 4, stride, radius);
        boxPass(data, h, w, stride, 4, radius);
    }
    cairo_surface_mark_dirty(surface);
}

}  // namespace

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range can leave the
// colour range.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void setColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so the arcs never overlap: a 40 x 20 box asked
    // for 15 gets 10 and has round ends.
    r = std::min({r, w / 2, h / 2});
    const double q = std::numbers::pi / 2;
    // Without a new subpath, cairo would draw a line from the last point to the first arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -q, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, q);
    cairo_arc(cr, x + r, y + h - r, r, q, 2 * q);
    cairo_arc(cr, x + r, y + r, r, 2 * q, 3 * q);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip at the top. Five points make ten corners 36
        // degrees apart, outer and inner in turn.
        const double a = turn - std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = (i % 2 == 0) ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// The stroke is centred on the path, so half of the width lies outside the shape; callers near the
// picture's edge must leave room for it.
void fillOutlined(cairo_t* cr, Rgb fill, double width) {
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void fillOnly(cairo_t* cr, Rgb fill, double alpha) {
    setColor(cr, fill, alpha);
    cairo_fill(cr);
}

void darkenDrawn(cairo_t* cr, double amount) {
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColor(cr, hex(0x1e1510), amount);
    cairo_paint(cr);
    cairo_restore(cr);
}

void drawPressed(cairo_t* cr, const std::function<void()>& body, double shift, double darken) {
    // The group keeps the darkening to what body draws; without it, darkenDrawn would also tint
    // everything already on the target.
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, 0, shift);
    body();
    cairo_restore(cr);
    darkenDrawn(cr, darken);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void desaturateAndDarken(cairo_t* cr, double brightness) {
    cairo_surface_t* surface = cairo_get_target(cr);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        auto* px = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = px[x];
            const double a = (p >> 24) & 0xff, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff,
                         b = p & 0xff;
            // Works directly on premultiplied values, so the clamp to alpha below keeps each pixel
            // valid. Opaque 200, 100, 50 at brightness 0.5 gives l = 62.25 and the warm grey 62,
            // 60, 58.
            const double l = (0.3 * r + 0.59 * g + 0.11 * b) * brightness;
            auto channel = [&](double k) {
                return static_cast<std::uint32_t>(std::clamp(l * k, 0.0, a) + 0.5);
            };
            px[x] = (static_cast<std::uint32_t>(a) << 24) | (channel(1.0) << 16) |
                    (channel(0.97) << 8) | channel(0.93);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void blurTarget(cairo_t* cr, double radius) {
    blurSurface(cairo_get_target(cr), static_cast<int>(std::lround(radius * deviceScale(cr))));
}

void softShape(cairo_t* cr, double radius, Rgb color, double alpha,
               const std::function<void(cairo_t*)>& shape) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_t* layer =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(target),
                                   cairo_image_surface_get_height(target));
    cairo_t* lc = cairo_create(layer);
    cairo_matrix_t m;
    // The layer takes over the caller's matrix, so shape can use the same coordinates. It should
    // only build a path and may set the fill rule, since the fill happens here.
    cairo_get_matrix(cr, &m);
    cairo_set_matrix(lc, &m);
    shape(lc);
    setColor(lc, color);
    cairo_fill(lc);
    cairo_destroy(lc);
    blurSurface(layer, static_cast<int>(std::lround(radius * deviceScale(cr))));
    cairo_save(cr);
    // The layer is already in pixels, so it is painted unscaled; keeping the matrix would scale it
    // twice. The caller's operator still applies, which lets drawVeil rub out holes with it.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

// All larger discs go down before any smaller one, so lines inside the union are covered and just
// the outer rim shows. With r = 20 and width 4 the discs are 22 and 18.
void blobUnion(cairo_t* cr, const std::vector<Blob>& blobs, Rgb fill, Rgb line, double width) {
    setColor(cr, line);
    for (const auto& b : blobs) circle(cr, b.x, b.y, b.r + width / 2);
    cairo_fill(cr);
    setColor(cr, fill);
    for (const auto& b : blobs) circle(cr, b.x, b.y, b.r - width / 2);
    cairo_fill(cr);
}

void padlock(cairo_t* cr, double cx, double cy, double size) {
    const double bodyW = size * 0.78, bodyH = size * 0.56;
    const double top = cy - size / 2 + size * 0.44;
    // Shackle: a thick outlined arch behind the body.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    const double shackleR = bodyW * 0.3;
    auto arch = [&] {
        cairo_new_path(cr);
        // The legs end 4 units below the body's top edge, so the body drawn later hides their flat
        // ends.
        cairo_move_to(cr, cx - shackleR, top + 4);
        cairo_arc(cr, cx, top - size * 0.14, shackleR, std::numbers::pi, 2 * std::numbers::pi);
        cairo_line_to(cr, cx + shackleR, top + 4);
    };
    arch();
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, size * 0.13 + 2 * kOutline);
    cairo_stroke(cr);
    arch();
    setColor(cr, hex(0xd9d4cc));
    cairo_set_line_width(cr, size * 0.13);
    cairo_stroke(cr);
    // Puts back the round caps that writeOne sets for every picture, not whatever cap was set
    // before the call.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    roundedRect(cr, cx - bodyW / 2, top, bodyW, bodyH, size * 0.1);
    fillOutlined(cr, palette::sunflower);
    roundedRect(cr, cx - bodyW / 2 + 4, top + bodyH * 0.55, bodyW - 8, bodyH * 0.45 - 4,
                size * 0.07);
    fillOnly(cr, darker(palette::sunflower, 0.15));
    // Keyhole.
    circle(cr, cx, top + bodyH * 0.4, size * 0.065);
    fillOnly(cr, palette::outline);
    roundedRect(cr, cx - size * 0.03, top + bodyH * 0.4, size * 0.06, size * 0.14, size * 0.02);
    fillOnly(cr, palette::outline);
}

namespace {

void selectFont(cairo_t* cr, double size, Weight weight) {
    cairo_select_font_face(
        cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
        weight == Weight::Bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

}  // namespace

double textWidth(cairo_t* cr, const char* text, double size, Weight weight) {
    selectFont(cr, size, weight);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // The advance includes the space around the letters, so widths can be added up letter by
    // letter, as drawHeading does.
    return e.x_advance;
}

void centredText(cairo_t* cr, const char* text, double cx, double cy, double size, Rgb fill,
                 double outlineWidth, Rgb line, Weight weight) {
    selectFont(cr, size, weight);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    cairo_new_path(cr);
    // Centres the ink, not the baseline. With y_bearing -30 and height 30 the baseline lands 15
    // below cy.
    cairo_move_to(cr, cx - (e.x_bearing + e.width / 2), cy - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, text);
    if (outlineWidth > 0) {
        setColor(cr, line);
        // Doubled because the fill then covers the inner half, leaving outlineWidth visible
        // outside the letters.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, fill);
    cairo_fill(cr);
}

double Dice::next() {
    // xorshift32: the same sequence on every machine.
    state_ ^= state_ << 13;
    // A zero state would stay zero for good, which is why the constructor replaces seed 0 by 1.
    // Changing these shifts changes every texture drawn from a seed.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Keeps the top 24 bits and divides by 2 to the 24th, so the result stays below 1.
    return (state_ >> 8) / 16777216.0;
}

}  // namespace ui_art
