/*
 * Turns points and sizes into cairo paths, paints them as flat outlined shapes, and supplies the
 * timing and number helpers for animation. The builders only add to the current path; a fill or
 * stroke function must follow, which sets the colour and uses the path up. Shapes such as box and
 * disc do both steps. Everything works on the one cairo context in Ctx, where colour, line width
 * and transforms stay changed after a call, so callers put transforms between save and restore.
 */
#include "kit.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace room_art {

Color lighter(Color c, double amount) {
    return Color{c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color darker(Color c, double amount) {
    return Color{c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount), c.a};
}

Color with_alpha(Color c, double a) {
    return Color{c.r, c.g, c.b, a};
}

void set(const Ctx& c, Color col) {
    cairo_set_source_rgba(c.cr, col.r, col.g, col.b, col.a);
}

// The radius is cut to half the shorter side so that the corner arcs cannot overlap, and 0 gives
// square corners. The new sub-path stops cairo from joining the first arc to an earlier point.
void rrect(const Ctx& c, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(c.cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(c.cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(c.cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(c.cr);
}

void oval(const Ctx& c, double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the cairo context into a lasting error state, so shapes this thin
    // add nothing.
    if (rx <= 0.01 || ry <= 0.01) return;
    cairo_save(c.cr);
    cairo_translate(c.cr, cx, cy);
    cairo_scale(c.cr, rx, ry);
    cairo_new_sub_path(c.cr);
    cairo_arc(c.cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(c.cr);
    // The path survives the restore but the scaling does not, so a later stroke has the same width
    // all round the oval.
    cairo_restore(c.cr);
}

void poly(const Ctx& c, std::initializer_list<Pt> pts, bool close) {
    bool first = true;
    for (const Pt& p : pts) {
        if (first) {
            cairo_move_to(c.cr, p.x, p.y);
            first = false;
        } else {
            cairo_line_to(c.cr, p.x, p.y);
        }
    }
    if (close) cairo_close_path(c.cr);
}

// Each point pulls a curve that runs between the midpoints of its two sides, so the outline passes
// through the midpoints and stays inside the corners. Fewer than three points draw nothing.
void blob(const Ctx& c, std::initializer_list<Pt> pts) {
    std::vector<Pt> v(pts);
    const std::size_t n = v.size();
    if (n < 3) return;
    auto mid = [](Pt a, Pt b) { return Pt{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    Pt start = mid(v[n - 1], v[0]);
    cairo_move_to(c.cr, start.x, start.y);
    for (std::size_t i = 0; i < n; ++i) {
        Pt ctrl = v[i];
        Pt end = mid(v[i], v[(i + 1) % n]);
        double cx0 = 0, cy0 = 0;
        cairo_get_current_point(c.cr, &cx0, &cy0);
        // Cairo has only cubic curves. Putting both control points two thirds of the way from the
        // ends to ctrl gives exactly the quadratic curve.
        cairo_curve_to(c.cr, cx0 + 2.0 / 3 * (ctrl.x - cx0), cy0 + 2.0 / 3 * (ctrl.y - cy0),
                       end.x + 2.0 / 3 * (ctrl.x - end.x), end.y + 2.0 / 3 * (ctrl.y - end.y),
                       end.x, end.y);
    }
    cairo_close_path(c.cr);
}

static void prepare_stroke(const Ctx& c, double width) {
    cairo_set_line_width(c.cr, width);
    cairo_set_line_join(c.cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(c.cr, CAIRO_LINE_CAP_ROUND);
}

void fill_outlined(const Ctx& c, Color fill) {
    set(c, fill);
    // Keeps the path for the outline, which is centred on the edge and so adds half its width to
    // the shape.
    cairo_fill_preserve(c.cr);
    outline_only(c);
}

void fill_only(const Ctx& c, Color fill) {
    set(c, fill);
    cairo_fill(c.cr);
}

void stroke_line(const Ctx& c, Color col, double width) {
    prepare_stroke(c, width);
    set(c, col);
    cairo_stroke(c.cr);
}

void outline_only(const Ctx& c) {
    stroke_line(c, pal::outline, c.line);
}

void box(const Ctx& c, double x, double y, double w, double h, double r, Color fill) {
    rrect(c, x, y, w, h, r);
    fill_outlined(c, fill);
}

void disc(const Ctx& c, double cx, double cy, double rx, double ry, Color fill) {
    oval(c, cx, cy, rx, ry);
    fill_outlined(c, fill);
}

void segment(const Ctx& c, Pt a, Pt b, Color col, double width) {
    cairo_move_to(c.cr, a.x, a.y);
    cairo_line_to(c.cr, b.x, b.y);
    stroke_line(c, col, width);
}

void rod(const Ctx& c, Pt a, Pt b, double width, Color fill) {
    segment(c, a, b, pal::outline, width + 2 * c.line);
    segment(c, a, b, fill, width);
}

void sparkle(const Ctx& c, double x, double y, double r, Color fill) {
    const double w = r * 0.28;
    cairo_move_to(c.cr, x, y - r);
    cairo_curve_to(c.cr, x + w * 0.4, y - w, x + w, y - w * 0.4, x + r, y);
    cairo_curve_to(c.cr, x + w, y + w * 0.4, x + w * 0.4, y + w, x, y + r);
    cairo_curve_to(c.cr, x - w * 0.4, y + w, x - w, y + w * 0.4, x - r, y);
    cairo_curve_to(c.cr, x - w, y - w * 0.4, x - w * 0.4, y - w, x, y - r);
    cairo_close_path(c.cr);
    fill_only(c, fill);
}

void shine(const Ctx& c, double cx, double cy, double rx, double ry) {
    oval(c, cx, cy, rx, ry);
    fill_only(c, hex(0xffffff, 0.55));
}

// Frame 8 of 15 gives 7 / 14 = 0.5. A count of 1 or less gives 0 and avoids dividing by zero.
double phase(int k, int count) {
    return count <= 1 ? 0.0 : double(k - 1) / double(count - 1);
}
double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}
double ease(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
double bump(double t) {
    return std::sin(M_PI * clamp01(t));
}
// ease clamps its input, which holds the result at 0 or 1 outside the range. from and to must
// differ.
double ramp(double t, double from, double to) {
    return ease((t - from) / (to - from));
}

double Dice::next() {
    // The unsigned product wraps at 32 bits by design. The low 8 bits are dropped because they
    // repeat soonest, and the result stays below 1.
    state = state * 1664525u + 1013904223u;
    return double(state >> 8) / double(1u << 24);
}

void save(const Ctx& c) {
    cairo_save(c.cr);
}
void restore(const Ctx& c) {
    cairo_restore(c.cr);
}
void translate(const Ctx& c, double x, double y) {
    cairo_translate(c.cr, x, y);
}
// Cairo applies the last call to the points first: the centre moves to the origin, the turn
// happens, and the centre moves back. Put a save and restore round it, or later shapes turn too.
void rotate_about(const Ctx& c, double cx, double cy, double radians) {
    cairo_translate(c.cr, cx, cy);
    cairo_rotate(c.cr, radians);
    cairo_translate(c.cr, -cx, -cy);
}
void scale_about(const Ctx& c, double cx, double cy, double sx, double sy) {
    cairo_translate(c.cr, cx, cy);
    cairo_scale(c.cr, sx, sy);
    cairo_translate(c.cr, -cx, -cy);
}

}  // namespace room_art
