// Bathroom: shampoo on a shelf, a toilet with its paper roll, a pedestal sink, a pail and a
// towel on its rail.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

const Color kTile = hex(0xd6efec);

// Painted back to front: each shape covers the earlier ones, so the order of calls is the
// layering. The wall and floor run from x -10 to 522, past the page's edges at 0 and 512.
void background(const Ctx& c) {
    box(c, -10, -10, 532, 660, 0, kTile);
    for (int i = 0; i < 14; ++i) {
        segment(c, {i * 40.0, 0}, {i * 40.0, 640}, with_alpha(pal::white, 0.9), 2.5);
        segment(c, {0, i * 48.0}, {520, i * 48.0}, with_alpha(pal::white, 0.9), 2.5);
    }
    box(c, -10, 640, 532, 140, 0, pal::cream);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 10; ++col)
            if ((row + col) % 2 == 0) {
                rrect(c, col * 56.0 - 8, 640 + row * 34.0, 56, 34, 0);
                fill_only(c, pal::peach);
            }
    // Covers y 630 to 642, hiding the seam at 640 where the wall lines end and the floor begins.
    box(c, -10, 630, 532, 12, 2, pal::teal);
    // Window with a sunny sky.
    box(c, 110, 34, 140, 140, 14, pal::white);
    box(c, 122, 46, 116, 116, 8, pal::sky);
    blob(c, {{138, 120}, {160, 98}, {190, 110}, {200, 132}, {138, 136}});
    fill_only(c, pal::white);
    segment(c, {180, 46}, {180, 162}, pal::white, 7);
    // Shampoo shelf.
    box(c, 2, 298, 84, 12, 4, pal::wood);
    // Wall tap over the pail.
    box(c, 446, 492, 14, 18, 4, pal::grey);
    box(c, 424, 502, 30, 10, 4, pal::grey);
    // The nozzle spans x 426 to 442 and ends at y 520. The stream in pail() starts there, at x 428
    // to 440 from y 519, so the two must move together.
    box(c, 426, 508, 16, 12, 3, pal::grey);
    disc(c, 453, 490, 8, 5, pal::tomato);
    // Bath mat and a rubber duck.
    disc(c, 258, 716, 90, 26, pal::lilac);
    oval(c, 258, 716, 70, 18);
    stroke_line(c, lighter(pal::lilac, 0.4), 4);
    disc(c, 318, 706, 20, 14, pal::sunflower);
    disc(c, 330, 690, 11, 11, pal::sunflower);
    poly(c, {{340, 690}, {350, 694}, {340, 697}});
    fill_outlined(c, pal::tomato);
    disc(c, 333, 687, 2, 2, pal::outline);
}

// ---- shampoo: squeezes, bubbles rise -------------------------------------------------------

void bubble(const Ctx& c, double x, double y, double r) {
    oval(c, x, y, r, r);
    set(c, with_alpha(pal::white, 0.75));
    cairo_fill_preserve(c.cr);
    stroke_line(c, pal::teal, 2.2);
    oval(c, x - r * 0.35, y - r * 0.35, r * 0.25, r * 0.25);
    fill_only(c, pal::white);
}

void shampoo(const Ctx& c, int k) {
    const double t = phase(k, 16);
    // The cosine gives two squeezes per unit of t: 1 at t = 0.25, back to 0 at t = 0.5. The last
    // factor forces 0 on frame 16, so the bottle ends unsqueezed.
    const double squeeze = 0.5 * (1 - std::cos(4 * M_PI * t)) * (k < 16 ? 1 : 0);
    save(c);
    // stands a hair into the shelf's outline, clear of the sprite's bottom rim
    translate(c, 0, -2);
    // The fixed point is the middle of the base, so the bottle narrows and stretches upwards
    // without leaving the shelf. At full squeeze the 48 wide body is about 40 wide.
    scale_about(c, 40, 298, 1 - 0.16 * squeeze, 1 + 0.06 * squeeze);
    box(c, 16, 222, 48, 76, 14, pal::teal);
    disc(c, 40, 262, 15, 12, pal::white);
    disc(c, 36, 259, 4, 4, lighter(pal::sky, 0.2));
    disc(c, 45, 265, 3, 3, lighter(pal::sky, 0.2));
    segment(c, {22, 236}, {22, 282}, with_alpha(pal::white, 0.55), 4);
    box(c, 30, 208, 20, 16, 4, pal::white);
    box(c, 35, 196, 10, 14, 3, pal::white);
    box(c, 31, 190, 28, 8, 3, pal::white);
    restore(c);
    if (k > 1 && k < 16) {
        for (int i = 0; i < 5; ++i) {
            // Each bubble is 0.21 of a life ahead of the one before, and wrapping at 1 starts it
            // again at the bottom. For i = 4 and t = 0.5 the sum is 1.94, so life is 0.94 and the
            // bubble is near its top, at y about 190.
            const double life = std::fmod(t * 2.2 + i * 0.21, 1.0);
            const double x = 24 + i * 8 + 7 * std::sin(life * 6 + i);
            const double y = 220 - life * 32;
            bubble(c, x, y, 4 + 2.5 * life);
        }
    }
}

// ---- toilet paper: unrolls and rolls back ------------------------------------------------------

void toilet_paper(const Ctx& c, int k) {
    const double t = phase(k, 23);
    const double hang = 40 + 112 * bump(t);
    const double sway = 8 * std::sin(t * 4 * M_PI) * bump(t);
    box(c, 98, 334, 76, 10, 4, pal::grey);
    rod(c, {136, 324}, {136, 336}, 6, pal::grey);
    // paper tail hanging from the front of the roll
    const double top = 368, bottom = top + hang;
    cairo_move_to(c.cr, 104, top);
    cairo_line_to(c.cr, 166, top);
    cairo_curve_to(c.cr, 166, top + hang * 0.5, 166 + sway, bottom - 20, 166 + sway, bottom);
    // Four teeth of 15.5 add up to 62, the paper's width from x 104 to 166, so the last point
    // lands where the left side's curve begins. A new width needs a new tooth size.
    for (int i = 0; i < 4; ++i) {
        const double x0 = 166 + sway - i * 15.5, x1 = x0 - 15.5;
        cairo_line_to(c.cr, (x0 + x1) / 2, bottom + (i % 2 == 0 ? 5 : -3));
        cairo_line_to(c.cr, x1, bottom);
    }
    cairo_curve_to(c.cr, 104 + sway, bottom - 20, 104, top + hang * 0.5, 104, top);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::white);
    // Lines appear as the paper lengthens. With hang at 40 the limit is 398, the first y itself,
    // so none is drawn; a hang of 152 gives four, at 398, 432, 466 and 500.
    for (double y = top + 30; y < bottom - 10; y += 34)
        segment(c, {112 + sway * (y - top) / hang, y}, {158 + sway * (y - top) / hang, y},
                pal::grey, 2.5);
    // the roll, drawn as a short cylinder with its rolling marks
    const double shrink = 6 * bump(t);
    // The roll follows the tail to hide its upper end. Its offsets are half its losses in size, so
    // it shrinks about a fixed centre, (136, 367).
    box(c, 102 + shrink * 0.2, 342 + shrink * 0.5, 68 - shrink * 0.4, 50 - shrink, 20, pal::white);
    for (int i = 0; i < 3; ++i) {
        // The remainder keeps the marks between y 350 and 390. As 80 is twice 40, one unit of t
        // brings them back where they began.
        const double y = 350 + std::fmod(i * 14 + t * 80, 40);
        segment(c, {114, y}, {160, y}, with_alpha(pal::grey, 0.8), 2);
    }
    disc(c, 102, 367, 8, 20 - shrink * 0.5, lighter(pal::grey, 0.5));
    disc(c, 102, 367, 3, 7, pal::grey);
}

// ---- toilet: lid lifts, flush swirl, lid closes ------------------------------------------------

void toilet(const Ctx& c, int k) {
    static const double lid[9] = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0};
    // Frames 1 and 9 are shut, 2 and 8 halfway, 3 to 7 open. The clamp keeps the index inside the
    // table, so a k out of range shows the shut lid.
    const double u = lid[std::clamp(k, 1, 9) - 1];
    // tank
    box(c, 46, 440, 138, 86, 16, pal::white);
    box(c, 40, 432, 150, 16, 7, pal::white);
    box(c, 100, 424, 30, 10, 4, pal::sky);
    shine(c, 66, 468, 10, 18);
    // bowl and foot
    poly(c, {{84, 600}, {146, 600}, {152, 676}, {78, 676}});
    fill_outlined(c, pal::white);
    cairo_move_to(c.cr, 22, 560);
    cairo_curve_to(c.cr, 26, 630, 204, 630, 208, 560);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::white);
    // seat ring and the water inside
    disc(c, 115, 558, 93, 26, lighter(pal::sky, 0.55));
    if (u > 0.4) {
        disc(c, 115, 560, 66, 15, pal::water);
        if (k >= 4 && k <= 6) {
            const double spin = (k - 4) * 1.2;
            for (int i = 0; i < 3; ++i) {
                // A new sub-path keeps cairo from joining the arc to an earlier point. The
                // flattening is undone before the stroke: the path keeps its squashed shape, but
                // the line gets an even width instead of thinning at top and bottom.
                cairo_new_sub_path(c.cr);
                cairo_save(c.cr);
                cairo_translate(c.cr, 115, 560);
                cairo_scale(c.cr, 1, 0.24);
                cairo_arc(c.cr, 0, 0, 18 + i * 15, spin + i, spin + i + 2.2);
                cairo_restore(c.cr);
                stroke_line(c, pal::white, 3.5);
            }
        } else {
            shine(c, 96, 556, 16, 3);
        }
    }
    // the lid: lying on the seat, edge on, or standing against the tank
    if (u < 0.25) {
        disc(c, 115, 556, 92, 24, pal::white);
        shine(c, 84, 548, 26, 5);
    } else if (u < 0.75) {
        disc(c, 115, 528, 88, 9, pal::white);
    } else {
        blob(c, {{38, 552}, {40, 480}, {115, 458}, {190, 480}, {192, 552}, {115, 546}});
        fill_outlined(c, darker(pal::white, 0.05));
        shine(c, 78, 500, 10, 18);
    }
}

// ---- pail: fills with water, a splash
// -------------------------------------------------------------

void pail(const Ctx& c, int k) {
    const double t = phase(k, 18);
    const double level = ramp(t, 0.05, 0.75);
    const Color body = pal::tomato;
    // handle
    cairo_move_to(c.cr, 400, 574);
    // The curve is traced twice because it is stroked twice: dark at width 9, then grey at 4,
    // leaving a dark edge of 2.5 on either side.
    cairo_curve_to(c.cr, 404, 530, 466, 530, 470, 574);
    stroke_line(c, pal::outline, 9);
    cairo_move_to(c.cr, 400, 574);
    cairo_curve_to(c.cr, 404, 530, 466, 530, 470, 574);
    stroke_line(c, pal::grey, 4);
    poly(c, {{398, 572}, {472, 572}, {464, 646}, {406, 646}});
    fill_outlined(c, body);
    segment(c, {404, 600}, {466, 600}, darker(body, 0.15), 4);
    segment(c, {410, 580}, {414, 636}, with_alpha(pal::white, 0.45), 5);
    disc(c, 435, 572, 37, 10, darker(body, 0.35));
    if (level > 0) {
        // The surface widens as it rises. At level 0.5 its radii are 24.75 and 6 at y 574; at
        // level 1 they are 33 and 8 at y 572, still inside the 37 by 10 mouth.
        disc(c, 435, 572 + 4 * (1 - level), 33 * (0.5 + 0.5 * level), 8 * (0.5 + 0.5 * level),
             pal::water);
    }
    oval(c, 435, 572, 37, 10);
    stroke_line(c, pal::outline, c.line);
    if (k > 1 && t < 0.72) {  // the stream pouring in from above
        rrect(c, 428, 519, 12, 53, 6);
        fill_outlined(c, pal::water);
    }
    if (t >= 0.7 && k < 18) {  // splash drops
        const double s = ramp(t, 0.7, 0.95);
        for (int i = 0; i < 5; ++i) {
            // As y grows downwards, angles from 1.15 to 1.85 pi fan the drops over the upper half.
            // The 18 * s * s term pulls them down again: at s = 1 the middle drop is at y 548, not
            // 530.
            const double a = M_PI * (1.15 + i * 0.175);
            const double r = 14 + 26 * s;
            disc(c, 435 + r * std::cos(a), 566 + r * std::sin(a) * 0.9 + 18 * s * s, 5 - 2 * s,
                 6 - 2 * s, pal::water);
        }
    }
}

// ---- sink: the tap runs, water swirls
// -------------------------------------------------------------

void sink(const Ctx& c, int k) {
    // Frame 1 is at rest, 2 to 17 run, 18 shows one last drip and 19 is at rest again, which makes
    // up the sheet's 19 frames.
    const bool running = k > 1 && k < 18;
    box(c, 380, 330, 30, 312, 10, pal::white);
    cairo_move_to(c.cr, 333, 292);
    cairo_curve_to(c.cr, 338, 350, 448, 350, 453, 292);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::white);
    disc(c, 393, 292, 62, 16, pal::white);
    disc(c, 393, 294, 48, 10, running ? pal::water : lighter(pal::sky, 0.45));
    if (running) {
        const double spin = k * 0.9;
        for (int i = 0; i < 2; ++i) {
            cairo_new_sub_path(c.cr);
            cairo_save(c.cr);
            cairo_translate(c.cr, 393, 294);
            cairo_scale(c.cr, 1, 0.22);
            cairo_arc(c.cr, 0, 0, 14 + i * 16, spin + i * 2, spin + i * 2 + 2.4);
            cairo_restore(c.cr);
            stroke_line(c, pal::white, 3);
        }
    }
    // tap with two knobs
    box(c, 386, 254, 14, 30, 4, pal::grey);
    cairo_move_to(c.cr, 393, 258);
    cairo_curve_to(c.cr, 393, 244, 368, 244, 368, 262);
    stroke_line(c, pal::outline, 12);
    cairo_move_to(c.cr, 393, 258);
    cairo_curve_to(c.cr, 393, 244, 368, 244, 368, 262);
    stroke_line(c, pal::grey, 6);
    const double turn = running ? 0.6 : 0;
    save(c);
    rotate_about(c, 416, 270, turn);
    box(c, 408, 266, 18, 8, 3, pal::tomato);
    restore(c);
    box(c, 360, 266, 18, 8, 3, pal::teal);
    if (running) {
        const double wobble = (k % 2) * 2.0;
        rrect(c, 364 + wobble * 0.5, 262, 8, 32, 4);
        fill_outlined(c, pal::water);
        for (int i = 0; i < 3; ++i) {
            // The remainder keeps the specks inside the stream, from y 266 to 292. The one for i =
            // 1 is at 289 on frame 2 and, having wrapped, at 270 on frame 3.
            const double y = 266 + std::fmod(k * 7.0 + i * 9, 26);
            disc(c, 368, y, 1.6, 1.6, pal::white);
        }
    } else if (k == 18) {
        disc(c, 368, 282, 3.5, 5, pal::water);
    }
}

// ---- towel: sways and flaps on its rail
// -------------------------------------------------------------

void towel(const Ctx& c, int k) {
    const double t = phase(k, 25);
    const double sway = 16 * std::sin(2 * M_PI * t * 2) * (1 - 0.4 * t);
    const double flap = 5 * std::sin(2 * M_PI * t * 4);
    rod(c, {290, 40}, {462, 40}, 7, pal::grey);
    disc(c, 290, 40, 8, 8, pal::white);
    disc(c, 462, 40, 8, 8, pal::white);
    const double left = 306, right = 448, top = 40, bottom = 214;
    // Sideways shift at height y: 0 at the rail, the full sway at the hem, less than in proportion
    // between, so the cloth bends. With sway 15.2, y 172 gives about 9.8. A y above top must not
    // be passed, as pow gives NaN for a negative base with this exponent.
    auto edge = [&](double y) { return sway * std::pow((y - top) / (bottom - top), 1.6); };
    cairo_move_to(c.cr, left, top);
    cairo_line_to(c.cr, right, top);
    cairo_curve_to(c.cr, right, 120, right + edge(170), 170, right + edge(bottom), bottom);
    const double dx = edge(bottom);
    // The flap is added to one control point and taken from the other, so one half of the hem
    // drops as the other lifts.
    cairo_curve_to(c.cr, right - 40 + dx, bottom + 8 + flap, left + 40 + dx, bottom - 8 - flap,
                   left + dx, bottom);
    cairo_curve_to(c.cr, left + edge(170), 170, left, 120, left, top);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::sunflower);
    for (double y : {172.0, 188.0}) {
        const double e = edge(y);
        segment(c, {left + e + 2, y}, {right + e - 2, y}, pal::tomato, 7);
    }
    segment(c, {left + 18, 64}, {left + 18 + edge(150), 150}, with_alpha(pal::white, 0.5), 6);
    // the fold over the rail
    box(c, left - 4, 30, right - left + 8, 26, 10, lighter(pal::sunflower, 0.15));
}

}  // namespace

// The initialisers are positional and follow ObjectArt's field order. Frame counts stand both here
// and in the draw functions, such as the shampoo's 16 in phase(k, 16), and must change together.
// No id here passes keeps_still, so no still stays under its playing sprite.
RoomArt make_bathroom() {
    RoomArt r;
    r.name = "Bathroom";
    r.background = background;
    ObjectArt pailArt{"pail",
                      "Pail",
                      "Baldi",
                      "水桶",
                      pail,
                      Still{"normalPail.png", {454, 587, 128.5, 137}},
                      Sheet{"pailAnimation.png", 128.5, 136.5, 18, 643, 547.5, {456, 582}},
                      {},
                      false,
                      {}};
    ObjectArt shampooArt{"shampoo",
                         "Shampoo",
                         "Syampu",
                         "洗发水",
                         shampoo,
                         Still{"normalShampoo.png", {40, 238, 67, 126}},
                         Sheet{"shampoo_animated.png", 67, 126, 16, 335, 504, {40, 238}},
                         {},
                         false,
                         {}};
    // With no still and the baked flag set, the sink at rest is part of the big picture.
    ObjectArt sinkArt{"sink",
                      "Sink",
                      "Sinki",
                      "洗手盆",
                      sink,
                      std::nullopt,
                      Sheet{"sink-animated.png", 136, 140, 19, 680, 560, {393, 287}},
                      [](const Ctx& c) {
                          // the basin and tap, without the tall pedestal
                          cairo_rectangle(c.cr, 300, 200, 200, 160);
                          // Keeps y 200 to 360 and so cuts off the pedestal, which sink() draws
                          // down to 642. Cairo clips only later drawing, so this comes first.
                          cairo_clip(c.cr);
                          sink(c, 1);
                      },
                      true,
                      {}};
    ObjectArt toiletArt{"toilet",
                        "Toilet",
                        "Tandas",
                        "马桶",
                        toilet,
                        Still{"normalToilet.png", {118, 558, 229, 275}},
                        Sheet{"toilet_animated.png", 229, 275, 9, 1145, 550, {115.5, 549.5}},
                        {},
                        false,
                        {}};
    ObjectArt paperArt{"toilet_paper",
                       "Toilet Paper",
                       "Kertas Tandas",
                       "卫生纸",
                       toilet_paper,
                       Still{"normalToiletPaper.png", {106.5, 391, 199, 230}},
                       Sheet{"toiletpaper_animated.png", 199, 230, 23, 995, 1150, {134, 428}},
                       {},
                       false,
                       {}};
    ObjectArt towelArt{"towel",
                       "Towel",
                       "Tuala",
                       "毛巾",
                       towel,
                       Still{"normalTowel.png", {358, 126, 233, 255}},
                       Sheet{"towel_animated.png", 223, 255, 25, 1115, 1275, {387, 103}},
                       {},
                       false,
                       {}};
    r.objects = {pailArt, shampooArt, sinkArt, toiletArt, paperArt, towelArt};
    return r;
}

}  // namespace room_art
