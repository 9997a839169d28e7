/*
 * Buttons, panels and small icons built from the path and fill helpers. Each is painted back to
 * front: a darker lip or wide outline first, the face over it, then lighter and darker tones.
 * Sizes follow from the given measures, with minimums so that small widgets keep a visible lip.
 * Random decoration comes from seeded Dice, so the normal and doubled pictures get the same marks.
 * The button pair helper derives the pressed picture from the normal drawing, so one function
 * serves both.
 */
#include "widgets.h"

#include <cmath>
#include <numbers>

namespace ui_art {

void pillButton(cairo_t* cr, double x, double y, double w, double h, Rgb face, double radius) {
    // The lip is taken out of h, so face and lip together fill y to y + h. For h = 63 it is 5.04,
    // the face is 57.96 tall and a negative radius gives fully round ends of 28.98.
    const double lip = std::max(4.0, h * 0.08);
    const double r = radius < 0 ? (h - lip) / 2 : radius;
    roundedRect(cr, x, y + lip, w, h - lip, r);
    fillOutlined(cr, darker(face, 0.3));
    roundedRect(cr, x, y, w, h - lip, r);
    fillOutlined(cr, face);
    // One lighter tone on the upper half, one darker along the bottom of the face.
    const double inset = std::max(6.0, r * 0.45);
    roundedRect(cr, x + inset, y + 4, w - 2 * inset, (h - lip) * 0.36, (h - lip) * 0.18);
    fillOnly(cr, lighter(face, 0.3), 0.75);
    roundedRect(cr, x + inset, y + (h - lip) * 0.76, w - 2 * inset, (h - lip) * 0.14,
                (h - lip) * 0.07);
    fillOnly(cr, darker(face, 0.12), 0.8);
    circle(cr, x + inset + 2, y + 4 + (h - lip) * 0.18, (h - lip) * 0.08);
    fillOnly(cr, palette::white, 0.8);
}

void roundButton(cairo_t* cr, double cx, double cy, double r, Rgb face) {
    // Unlike in pillButton, the lip is added below the circle, so the button reaches down to cy +
    // r + lip plus half the outline.
    const double lip = std::max(2.5, r * 0.12);
    circle(cr, cx, cy + lip, r);
    fillOutlined(cr, darker(face, 0.3), 3.0);
    circle(cr, cx, cy, r);
    fillOutlined(cr, face, 3.0);
    cairo_save(cr);
    cairo_translate(cr, cx - r * 0.5, cy - r * 0.52);
    cairo_rotate(cr, -0.7);
    cairo_scale(cr, 1, 0.6);
    circle(cr, 0, 0, r * 0.2);
    // Restored before the fill: the path keeps its tilted, flattened form, while the context is
    // back to normal.
    cairo_restore(cr);
    fillOnly(cr, palette::white, 0.75);
}

void paperSheet(cairo_t* cr, double x, double y, double w, double h, double radius,
                std::uint32_t seed) {
    roundedRect(cr, x, y, w, h, radius);
    fillOnly(cr, palette::paper);
    cairo_save(cr);
    roundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    Dice dice(seed);
    // One fibre for each 900 square units, so a 300 x 300 sheet gets 100. The count uses user
    // units and is the same at both picture sizes.
    const int fibres = static_cast<int>(w * h / 900);
    cairo_set_line_width(cr, 1.0);
    for (int i = 0; i < fibres; ++i) {
        const double fx = x + dice.between(0, w), fy = y + dice.between(0, h);
        const double len = dice.between(4, 14), a = dice.between(0, std::numbers::pi);
        cairo_move_to(cr, fx, fy);
        cairo_line_to(cr, fx + len * std::cos(a), fy + len * std::sin(a));
        setColor(cr, dice.next() < 0.5 ? hex(0xe9dcc4) : palette::white, dice.between(0.25, 0.5));
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void fatArrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb fill) {
    const double dx = x1 - x0, dy = y1 - y0;
    const double len = std::hypot(dx, dy);
    cairo_save(cr);
    cairo_translate(cr, x0, y0);
    cairo_rotate(cr, std::atan2(dy, dx));
    // Drawn along +x: a gently bent shaft and a round-cornered head.
    const double head = len * 0.42, shaftHalf = len * 0.09, headHalf = len * 0.24;
    const double bend = len * 0.08;
    auto outlinePath = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, -shaftHalf);
        // Both long sides bow the same way by the same bend, so the shaft curves without getting
        // thinner.
        cairo_curve_to(cr, len * 0.25, -shaftHalf - bend, len * 0.45, -shaftHalf - bend, len - head,
                       -shaftHalf);
        cairo_line_to(cr, len - head, -headHalf);
        cairo_line_to(cr, len, 0);
        cairo_line_to(cr, len - head, headHalf);
        cairo_line_to(cr, len - head, shaftHalf);
        cairo_curve_to(cr, len * 0.45, shaftHalf - bend, len * 0.25, shaftHalf - bend, 0,
                       shaftHalf);
        cairo_close_path(cr);
    };
    outlinePath();
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 2 * kOutline + 4);
    cairo_stroke_preserve(cr);
    setColor(cr, fill);
    cairo_fill_preserve(cr);
    // Limits the shading rectangle to the arrow. The clip uses up the path, so it is built again
    // for the last stroke.
    cairo_clip(cr);
    // The darker tone along the lower side.
    cairo_rectangle(cr, -10, shaftHalf * 0.25, len + 20, headHalf * 2);
    fillOnly(cr, darker(fill, 0.18));
    // The clip has to go before the final outline, or the outer half of that stroke would be cut
    // off; the closing restore brings back the clip the caller had.
    cairo_reset_clip(cr);
    outlinePath();
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void houseIcon(cairo_t* cr, double cx, double cy, double size, Rgb wall, Rgb roof) {
    const double s = size;
    roundedRect(cr, cx - s * 0.32, cy - s * 0.1, s * 0.64, s * 0.52, s * 0.06);
    fillOutlined(cr, wall, 2.5);
    // The roof comes after the wall, so its lower edge, at 0.05 of the size above cy, covers the
    // wall's top at 0.1.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 0.48, cy - s * 0.05);
    cairo_line_to(cr, cx, cy - s * 0.45);
    cairo_line_to(cr, cx + s * 0.48, cy - s * 0.05);
    cairo_close_path(cr);
    fillOutlined(cr, roof, 2.5);
    roundedRect(cr, cx - s * 0.09, cy + s * 0.14, s * 0.18, s * 0.28, s * 0.05);
    fillOutlined(cr, palette::wood, 2.0);
}

void drawCloseButton(cairo_t* cr, double w, double h) {
    // Raised by 2 to make room for the lip: in a 50 x 50 picture the button ends at 47, and the
    // pressed shift of 3 still fits.
    roundButton(cr, w / 2, h / 2 - 2, 20, palette::tomato);
    const double c = w / 2, m = h / 2 - 2, d = 7;
    cairo_move_to(cr, c - d, m - d);
    cairo_line_to(cr, c + d, m + d);
    cairo_move_to(cr, c + d, m - d);
    cairo_line_to(cr, c - d, m + d);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void drawPanel(cairo_t* cr, double w, double h) {
    const Rgb body = mix(palette::teal, palette::outline, 0.3);
    roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 30);
    fillOutlined(cr, palette::cream);
    roundedRect(cr, 12, 12, w - 24, h - 24, 22);
    fillOutlined(cr, body, 3.0);
    roundedRect(cr, 26, 22, w - 52, 26, 13);
    fillOnly(cr, lighter(body, 0.1));
    Dice dice(5);
    for (int i = 0; i < 14; ++i) {
        // The first seven stars go to the left margin and the rest to the right, keeping the
        // middle free.
        const double x = i < 7 ? dice.between(30, 90) : dice.between(w - 90, w - 30);
        const double y = dice.between(60, h - 40);
        star(cr, x, y, dice.between(3, 6), 1.6, 4, dice.next());
        fillOnly(cr, palette::sunflower, 0.7);
    }
}

void addButtonPair(std::vector<PictureJob>& jobs, const std::string& normalPath,
                   const std::string& pressedPath, double w, double h, bool withDoubleSize,
                   const DrawFn& draw) {
    jobs.push_back({normalPath, w, h, withDoubleSize, draw});
    // Holds its own copy of draw, because the job runs after this call has returned. The inner
    // lambda may use references, since drawPressed calls it at once.
    jobs.push_back({pressedPath, w, h, withDoubleSize, [draw](cairo_t* cr, double pw, double ph) {
                        drawPressed(cr, [&] { draw(cr, pw, ph); });
                    }});
}

}  // namespace ui_art
