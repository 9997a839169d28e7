// Kitchen: a cooker (stove on top of the oven) with a kettle, and spoon, fork and knife on the
// table in front.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

// Paints wall, window, fridge, counter, floor, rug and table. The cooker and the cutlery are
// separate objects drawn elsewhere in the room.
void background(const Ctx& c) {
    box(c, -10, -10, 532, 400, 0, pal::peach);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 14; ++col) {
            // Tiles of 36 by 22 on a grid of 38 by 24 leave joints of 2, and odd rows shift by 19,
            // half a tile step, like brickwork.
            rrect(c, col * 38.0 + (row % 2) * 19 - 10, 196 + row * 24.0, 36, 22, 4);
            fill_only(c, lighter(pal::peach, 0.45));
        }
    box(c, -10, 380, 532, 400, 0, pal::honey);
    for (int i = 0; i < 8; ++i)
        segment(c, {-10, 400 + i * 26.0}, {522, 400 + i * 26.0}, darker(pal::honey, 0.1), 2.5);
    // Window and a shelf with jars.
    box(c, 150, 40, 150, 130, 12, pal::white);
    box(c, 162, 52, 126, 106, 6, pal::sky);
    disc(c, 255, 85, 16, 16, pal::sunflower);
    box(c, 162, 128, 126, 30, 0, pal::green);
    segment(c, {225, 52}, {225, 158}, pal::white, 7);
    box(c, 140, 170, 170, 10, 4, pal::wood);
    // Fridge.
    box(c, 16, 120, 118, 262, 16, pal::teal);
    segment(c, {20, 210}, {130, 210}, pal::outline, c.line);
    box(c, 112, 150, 8, 40, 4, pal::white);
    box(c, 112, 226, 8, 60, 4, pal::white);
    disc(c, 50, 160, 10, 10, pal::sunflower);
    disc(c, 74, 172, 8, 8, pal::tomato);
    // Counter between the fridge and the cooker.
    box(c, 134, 276, 198, 106, 6, pal::wood);
    box(c, 130, 266, 206, 16, 6, lighter(pal::wood, 0.2));
    box(c, 148, 294, 78, 76, 6, lighter(pal::wood, 0.1));
    box(c, 238, 294, 78, 76, 6, lighter(pal::wood, 0.1));
    disc(c, 214, 332, 4, 4, pal::sunflower);
    disc(c, 250, 332, 4, 4, pal::sunflower);
    box(c, 160, 232, 26, 36, 8, pal::lilac);
    box(c, 196, 240, 22, 28, 6, pal::sunflower);
    box(c, 166, 226, 14, 8, 3, pal::white);
    // A striped rug on the floor.
    box(c, 120, 470, 260, 60, 28, pal::teal);
    for (int i = 0; i < 4; ++i) {
        rrect(c, 160 + i * 52.0, 474, 20, 52, 0);
        fill_only(c, lighter(pal::teal, 0.35));
    }
    rrect(c, 120, 470, 260, 60, 28);
    outline_only(c);
    // The table in front, with a checked cloth.
    box(c, 150, 596, 380, 190, 18, pal::white);
    cairo_save(c.cr);
    // The checks cover 392 by 192, slightly more than the table's 380 by 190, so they need the
    // clip to follow its rounded corners.
    rrect(c, 150, 596, 380, 190, 18);
    cairo_clip(c.cr);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 14; ++col)
            if ((row + col) % 2 == 0) {
                rrect(c, 150 + col * 28.0, 596 + row * 24.0, 28, 24, 0);
                fill_only(c, with_alpha(pal::tomato, 0.45));
            }
    cairo_restore(c.cr);
    // The checks have painted over the inner half of the table's outline, so it is stroked again
    // once the clip is gone.
    rrect(c, 150, 596, 380, 190, 18);
    outline_only(c);
}

// ---- stove: flames flicker on the burners (the sprite holds only the flames) ---------------

void burner(const Ctx& c, double x) {
    disc(c, x, 192, 22, 5, pal::outline);
    disc(c, x, 191, 14, 3, pal::grey);
}

// (x, base) is the foot, and lean shifts the tip sideways. blob rounds its corners, so the flame
// peaks at about 0.875 of h: 14 for an h of 16. The yellow core is lower and leans less, which
// keeps it inside the red.
void flame(const Ctx& c, double x, double base, double h, double lean) {
    if (h < 2) return;
    blob(c, {{x - 7, base},
             {x - 6, base - h * 0.5},
             {x + lean, base - h},
             {x + 6, base - h * 0.5},
             {x + 7, base}});
    fill_outlined(c, pal::tomato);
    blob(c, {{x - 3, base},
             {x - 3, base - h * 0.35},
             {x + lean * 0.6, base - h * 0.65},
             {x + 3, base - h * 0.35},
             {x + 3, base}});
    fill_only(c, pal::sunflower);
}

// Draws only the flames for frame k of 13. The table grows them, lets them flicker and shrinks
// them; its zeros make frames 1 and 13 empty, so the stove looks unlit at both ends. A k outside 1
// to 13 uses the nearest end.
void flames(const Ctx& c, int k) {
    static const double size[13] = {0, 0.4, 0.8, 1, 0.85, 1, 0.9, 1, 0.8, 1, 0.9, 0.4, 0};
    const double s = size[std::clamp(k, 1, 13) - 1];
    if (s <= 0) return;
    for (int b = 0; b < 2; ++b) {
        const double x = b == 0 ? 404 : 455;
        for (int i = 0; i < 4; ++i) {
            // At full size the height moves between 7 and 21. Adding i and b to the angle keeps
            // the four flames and the two burners out of step.
            const double h = s * (14 + 7 * std::sin(k * 1.7 + i * 2.1 + b));
            const double lean = 3 * std::sin(k * 2.3 + i);
            const double fx = x - 16 + i * 10.5;
            flame(c, fx, 192, h, lean);
        }
    }
}

// The stove without fire. It is used for the icon and handed over separately in make_kitchen,
// because stove itself draws nothing but flames.
void stove_body(const Ctx& c) {
    poly(c, {{336, 200}, {350, 180}, {484, 180}, {484, 200}});
    fill_outlined(c, pal::grey);
    burner(c, 404);
    burner(c, 455);
    box(c, 330, 198, 154, 65, 8, pal::white);
    for (int i = 0; i < 3; ++i) {
        const double x = 360 + i * 42.0;
        disc(c, x, 226, 11, 11, pal::tomato);
        segment(c, {x, 226}, {x, 217}, pal::white, 3);
    }
    box(c, 340, 246, 134, 8, 3, lighter(pal::grey, 0.3));
}

// The still is the stove; its sprite plays over it and only adds the flames.
void stove(const Ctx& c, int k) {
    flames(c, k);
}

// ---- kettle: puffs of steam, the lid rattles
// ------------------------------------------------------

void steam(const Ctx& c, double x, double y, double r) {
    oval(c, x, y, r, r * 0.85);
    set(c, with_alpha(pal::white, 0.85));
    cairo_fill_preserve(c.cr);
    stroke_line(c, with_alpha(pal::grey, 0.9), 2);
}

// Draws frame k of 6. Frames 1 and 6 show the kettle quiet, and frames 2 to 5 have the lid
// rattling and steam. The whole drawing is moved up by 3, so the coordinates inside are 3 lower
// than where they land.
void kettle(const Ctx& c, int k) {
    save(c);
    translate(c, 0, -3);
    const bool busy = k > 1 && k < 6;
    // The lid jumps between two poses, high and tilted left on even frames, low and tilted right
    // on odd ones.
    const double lift = busy ? (k % 2 == 0 ? 5 : 1.5) : 0;
    const double tilt = busy ? (k % 2 == 0 ? -0.12 : 0.1) : 0;
    // The handle is the same curve stroked twice, width 10 under width 5, which does for a curve
    // what rod does for a straight line. Change both copies together.
    cairo_move_to(c.cr, 380, 150);
    cairo_curve_to(c.cr, 368, 154, 368, 176, 380, 178);
    stroke_line(c, pal::outline, 10);
    cairo_move_to(c.cr, 380, 150);
    cairo_curve_to(c.cr, 368, 154, 368, 176, 380, 178);
    stroke_line(c, pal::wood, 5);
    // The spout comes before the body, so the body covers where they meet.
    poly(c, {{432, 170}, {450, 142}, {452, 148}, {440, 178}});
    fill_outlined(c, pal::tomato);
    cairo_move_to(c.cr, 378, 186);
    cairo_curve_to(c.cr, 372, 136, 448, 136, 442, 186);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::tomato);
    shine(c, 392, 160, 5, 12);
    segment(c, {384, 176}, {436, 176}, darker(pal::tomato, 0.18), 4);
    save(c);
    rotate_about(c, 410, 134, tilt);
    // This move is made inside the turned coordinates, so the lid lifts along its own tilted axis.
    translate(c, 0, -lift);
    disc(c, 410, 134, 20, 6, lighter(pal::tomato, 0.2));
    disc(c, 410, 126, 6, 5, pal::sunflower);
    restore(c);
    if (busy) {
        // Runs from 0 in frame 2 to 1 in frame 5, as the two puffs drift up and to the left and
        // grow.
        const double t = (k - 2) / 3.0;
        steam(c, 444 - 6 * t, 126 - 10 * t, 6 + 2.5 * t);
        steam(c, 432 - 4 * t, 118 - 6 * t, 4 + 1.5 * t);
        if (k % 2 == 1) steam(c, 396, 118, 5);
    }
    restore(c);
}

// ---- oven: the door opens, a cake rises
// ----------------------------------------------------------

void cake(const Ctx& c, double cx, double base, double rise) {
    const double h = 10 + 26 * rise;
    box(c, cx - 26, base - 6, 52, 8, 3, pal::grey);
    box(c, cx - 20, base - 6 - h, 40, h, 10, pal::honey);
    disc(c, cx, base - 6 - h + 3, 18, 5, lighter(pal::peach, 0.4));
    if (rise > 0.8) disc(c, cx, base - h - 10, 5, 5, pal::tomato);
}

// Draws frame k of 16. The door opens in frames 2 to 4, stays open while the cake rises, and
// closes from frame 14. Painting goes from the inside out: cavity, shelf and cake, heat, then the
// door over them.
void oven(const Ctx& c, int k) {
    static const double open[16] = {0, 30, 55, 75, 75, 75, 75, 75, 75, 75, 75, 75, 75, 50, 25, 0};
    const int f = std::clamp(k, 1, 16) - 1;
    const double angle = open[f] * M_PI / 180;
    // Holds at 0.1 through frame 3, then grows by a ninth each frame and is full in frame 12,
    // before the door starts to close.
    const double rise = k == 1 ? 0 : std::clamp((k - 3) / 9.0, 0.1, 1.0);
    box(c, 330, 267, 154, 107, 8, pal::white);
    const double top = 280, bottom = 368;
    if (angle > 0) {
        box(c, 344, top, 126, bottom - top, 6, darker(pal::wood, 0.5));
        segment(c, {348, 340}, {466, 340}, pal::grey, 3);
        cake(c, 405, 340, rise);
        if (k >= 8 && k <= 13)
            for (int i = 0; i < 3; ++i) {
                // Each frame from 8 to 13 lifts the heat wisps by 1.5, from y 296 to 288.5.
                const double x = 388 + i * 17, y = 296 - (k - 8) * 1.5;
                cairo_move_to(c.cr, x, y + 10);
                cairo_curve_to(c.cr, x - 5, y + 4, x + 5, y, x, y - 6);
                stroke_line(c, with_alpha(pal::white, 0.85), 3);
            }
    }
    // The door is hinged at its lower edge, so its visible height shrinks with the cosine of the
    // angle: 88 when shut and about 22.8 at 75 degrees. The free edge widens by spread on each
    // side, as if it came nearer.
    const double h = (bottom - top) * std::cos(angle);
    const double spread = 8 * std::sin(angle);
    poly(c, {{344 - spread, bottom - h + 2 * spread},
             {470 + spread, bottom - h + 2 * spread},
             {470, bottom},
             {344, bottom}});
    fill_outlined(c, angle > 0.9 ? lighter(pal::grey, 0.2) : pal::white);
    // 0.9 radians is about 51.6 degrees. The window and handle are drawn at the table's 0, 25, 30
    // and 50 degrees; at 55 and 75 the plain inner side shows, in grey.
    if (angle < 0.9) {
        const double wy = bottom - h + 16 * std::cos(angle), wh = 46 * std::cos(angle);
        box(c, 360, wy, 94, wh, 6, k == 16 ? hex(0xf3a35c) : hex(0x4e4a52));
        // The last frame ends shut with the finished cake behind a lit window, unlike the dark
        // window of frame 1. The cake is painted over the window, so the window's outline has to
        // be drawn again after it.
        if (k == 16) cake(c, 405, wy + wh + 2, 1);
        rrect(c, 360, wy, 94, wh, 6);
        outline_only(c);
        box(c, 372, bottom - h + 4, 70, 7, 3, pal::grey);
    }
}

// ---- spoon: stirs a bowl ---------------------------------------------------------------------

void spoon_shape(const Ctx& c, Pt handle, Pt bowl, double bowlRx, double bowlRy) {
    rod(c, handle, bowl, 8, pal::grey);
    const double a = std::atan2(bowl.y - handle.y, bowl.x - handle.x);
    save(c);
    translate(c, bowl.x, bowl.y);
    cairo_rotate(c.cr, a);
    disc(c, 6, 0, bowlRx, bowlRy, pal::grey);
    oval(c, 4, -3, bowlRx * 0.5, bowlRy * 0.35);
    fill_only(c, with_alpha(pal::white, 0.6));
    restore(c);
}

void soup_bowl(const Ctx& c, double cx, double cy, Color soup) {
    cairo_move_to(c.cr, cx - 58, cy);
    cairo_curve_to(c.cr, cx - 54, cy + 52, cx + 54, cy + 52, cx + 58, cy);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::teal);
    disc(c, cx, cy, 58, 13, lighter(pal::teal, 0.3));
    disc(c, cx, cy + 1, 50, 9, soup);
}

// Frames 1 and 23 show the spoon lying on the table. Between them it stands in a bowl of soup and
// makes circles.
void spoon(const Ctx& c, int k) {
    if (k == 1 || k == 23) {
        spoon_shape(c, {318, 694}, {234, 681}, 22, 14);
        return;
    }
    const double t = phase(k, 23);
    // Three full turns over 22 steps, so the spoon moves on by about 49 degrees each frame.
    const double a = t * 6 * M_PI;
    const double cx = 260, cy = 690;
    // With y running down, a positive sine puts the spoon on the near side of the circle. This
    // decides whether the bowl's front is painted over it.
    const bool front = std::sin(a) > 0;
    soup_bowl(c, cx, cy, hex(0xf3b35c));
    // the swirl in the soup
    cairo_new_sub_path(c.cr);
    cairo_save(c.cr);
    cairo_translate(c.cr, cx, cy + 1);
    cairo_scale(c.cr, 1, 0.2);
    cairo_arc(c.cr, 0, 0, 26, a, a + 2.5);
    // Undoing the squash before the stroke keeps the swirl's line equally thick, while the path
    // keeps its flat shape.
    cairo_restore(c.cr);
    stroke_line(c, lighter(hex(0xf3b35c), 0.45), 3);
    const double sx = cx + 30 * std::cos(a), sy = cy + 5 * std::sin(a);
    // The top of the handle swings 44 to each side and the lower end only 30, so the spoon leans
    // outwards as it goes round.
    const Pt top{cx + 44 * std::cos(a) - 4, 622};
    if (!front) {
        rod(c, top, {sx, sy - 4}, 8, pal::grey);
    }
    if (front) {
        rod(c, top, {sx, sy + 4}, 8, pal::grey);
        disc(c, sx, sy + 6, 10, 5, pal::grey);
    }
    // the bowl's front rim lies over the spoon when the spoon is behind
    if (!front) {
        cairo_move_to(c.cr, cx - 58, cy);
        cairo_curve_to(c.cr, cx - 54, cy + 52, cx + 54, cy + 52, cx + 58, cy);
        cairo_close_path(c.cr);
        fill_outlined(c, pal::teal);
    }
}

// ---- fork: twirls noodles ----------------------------------------------------------------------

void fork_shape(const Ctx& c, Pt handle, Pt neck, double width) {
    rod(c, handle, neck, 8, pal::grey);
    const double a = std::atan2(neck.y - handle.y, neck.x - handle.x);
    save(c);
    translate(c, neck.x, neck.y);
    cairo_rotate(c.cr, a);
    box(c, -2, -width / 2, 12, width, 4, pal::grey);
    for (int i = 0; i < 4; ++i) {
        const double y = -width / 2 + 2 + i * (width - 4) / 3;
        rod(c, {8, y}, {30, y}, 3, pal::grey);
    }
    restore(c);
}

// amount sets how high the strands arch. Each strand gets its dark and light strokes before the
// next one starts, so the strands visibly lie over one another.
void noodles(const Ctx& c, double cx, double cy, double amount) {
    const Color n = hex(0xf7d978);
    for (int i = 0; i < 7; ++i) {
        const double x = cx - 40 + i * 13;
        cairo_move_to(c.cr, x, cy + 4);
        cairo_curve_to(c.cr, x + 10, cy - 14 * amount, x - 8, cy - 10 * amount, x + 6, cy + 8);
        stroke_line(c, pal::outline, 7);
        cairo_move_to(c.cr, x, cy + 4);
        cairo_curve_to(c.cr, x + 10, cy - 14 * amount, x - 8, cy - 10 * amount, x + 6, cy + 8);
        stroke_line(c, n, 3.5);
    }
}

// Frames 1 and 31 show the fork lying on the table. In between it stands in a plate of noodles,
// winds them up and then lifts them.
void fork(const Ctx& c, int k) {
    if (k == 1 || k == 31) {
        fork_shape(c, {322, 646}, {238, 634}, 24);
        return;
    }
    const double t = phase(k, 31);
    const double cx = 268, cy = 690;
    // Winding ends at 0.7 and lifting starts at 0.72, so the fork rises with a finished ball. The
    // heap on the plate flattens to 0.3 of its arch in the same time.
    const double wound = ramp(t, 0.1, 0.7);
    const double lift = 10 * ramp(t, 0.72, 0.92);
    // plate of noodles
    disc(c, cx, cy, 62, 16, pal::white);
    disc(c, cx, cy, 44, 10, lighter(pal::sky, 0.5));
    noodles(c, cx, cy - 2, 1 - wound * 0.7);
    // upright fork, tines down, turning
    const double spin = t * 8 * M_PI;
    const double tx = cx + 2 * std::sin(spin);
    const double forkBottom = cy - 4 - lift;
    rod(c, {tx, forkBottom - 80}, {tx, forkBottom - 30}, 8, pal::grey);
    // Shows the turning fork by its width: 24 seen from the front and 6 from the side. The
    // absolute value is enough, as front and back look alike.
    const double w = 18 * std::abs(std::cos(spin)) + 6;
    box(c, tx - w / 2, forkBottom - 34, w, 10, 4, pal::grey);
    for (int i = 0; i < 4; ++i) {
        const double x = tx - w / 2 + 2 + i * (w - 4) / 3;
        rod(c, {x, forkBottom - 26}, {x, forkBottom}, 2.5, pal::grey);
    }
    // The ball starts at radius 8, so without this check it would be there before any winding.
    // Drawn after the tines, it covers their lower ends.
    if (wound > 0) {
        const double r = 8 + 14 * wound;
        disc(c, tx, forkBottom - 8, r, r * 0.7, hex(0xf7d978));
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(c.cr);
            cairo_save(c.cr);
            cairo_translate(c.cr, tx, forkBottom - 8);
            cairo_scale(c.cr, 1, 0.6);
            cairo_arc(c.cr, 0, 0, r * (0.4 + 0.25 * i), spin + i, spin + i + 2.4);
            cairo_restore(c.cr);
            stroke_line(c, darker(hex(0xf7d978), 0.2), 2.5);
        }
    }
}

// ---- knife: slices a carrot --------------------------------------------------------------------

// The knife lies in the bottom row, below the spoon; drawn round (269, 717) a little smaller.
void knife_shape(const Ctx& c, double dx, double dy, double tilt) {
    save(c);
    rotate_about(c, 269 + dx, 729 + dy, tilt);
    translate(c, dx, dy + 12);
    scale_about(c, 269, 717, 0.92, 0.92);
    cairo_move_to(c.cr, 250, 708);
    cairo_line_to(c.cr, 318, 708);
    cairo_curve_to(c.cr, 332, 710, 334, 716, 330, 722);
    cairo_line_to(c.cr, 250, 726);
    cairo_close_path(c.cr);
    fill_outlined(c, lighter(pal::grey, 0.45));
    segment(c, {258, 712}, {316, 712}, pal::white, 3);
    box(c, 204, 708, 50, 18, 8, pal::wood);
    disc(c, 218, 717, 2.5, 2.5, pal::sunflower);
    disc(c, 238, 717, 2.5, 2.5, pal::sunflower);
    restore(c);
}

// Draws the board and a carrot with the given number of cuts, starting at the thick end. The cuts
// are 20 apart here but 18 on the picture after the 0.9 narrowing, and knife relies on that 18.
void carrot(const Ctx& c, int slices) {
    // drawn for x 340..480 and narrowed to end well before the binder
    save(c);
    scale_about(c, 340, 726, 0.9, 1);
    box(c, 340, 704, 140, 44, 12, lighter(pal::wood, 0.35));
    for (int i = 0; i < 3; ++i) rod(c, {456, 722}, {474, 708 + i * 7.0}, 4, pal::green);
    poly(c, {{352, 724}, {456, 712}, {458, 734}});
    fill_outlined(c, hex(0xf28c38));
    for (int i = 0; i < slices; ++i) {
        const double x = 440 - i * 20.0;
        segment(c, {x, 714 + (456 - x) * 0.02}, {x, 733 - (456 - x) * 0.02}, pal::outline, 2.5);
    }
    restore(c);
}

// Frame 1 shows the knife alone, and frame 21 the knife back in the same place beside a carrot
// with four cuts. The carrot and board are there from frame 2.
void knife(const Ctx& c, int k) {
    if (k == 1) {
        knife_shape(c, 0, 0, 0);
        return;
    }
    if (k == 21) {
        carrot(c, 4);
        knife_shape(c, 0, 0, 0);
        return;
    }
    // frames 2..3 move over, 4..19 four chops of four frames, 20 back
    int slices = 0;
    double dx = 0, dy = 0;
    if (k <= 3) {
        dx = (k - 1) * 60.0;
        dy = -30;
    } else if (k <= 19) {
        // Splits frames 4 to 19 into a chop from 0 to 3 and a step from 0 to 3. Frame 10 gives
        // chop 1, step 2: dx is 102, the blade is down and two cuts show.
        const int chop = (k - 4) / 4, step = (k - 4) % 4;
        // Moves 18 to the left per chop, the distance between two cuts after carrot's narrowing.
        dx = 120 - chop * 18.0;
        static const double lift[4] = {-30, -12, 0, -18};
        dy = lift[step];
        // The new cut appears in step 2, when lift is 0, and stays while the blade rises.
        slices = chop + (step >= 2 ? 1 : 0);
    } else {
        dx = 60;
        dy = -30;
        slices = 4;
    }
    carrot(c, slices);
    // Drawn after the carrot so that the blade passes in front of it. The extra 8 upwards applies
    // to the moving frames and not to the two resting ones.
    knife_shape(c, dx, dy - 8, 0);
}

}  // namespace

// Collects the background and six objects. The frame count in each Sheet has to match what its
// drawing function expects: 13 sizes in flames, 31 in fork, 6 in kettle, 21 in knife, 16 angles in
// oven and 23 in spoon.
RoomArt make_kitchen() {
    RoomArt r;
    r.name = "Kitchen";
    r.background = background;
    ObjectArt stoveArt{"stove",
                       "Stove",
                       "Dapur",
                       "炉子",
                       stove,
                       Still{"normalStove.png", {422, 204, 194.5, 125.5}},
                       Sheet{"stove_animated.png", 127.5, 78, 13, 637.5, 234, {431, 184}},
                       [](const Ctx& c) {
                           // The icon needs both parts, body first. Frame 4 is the first with
                           // flames at full size.
                           stove_body(c);
                           flames(c, 4);
                       },
                       false,
                       stove_body};
    ObjectArt forkArt{"fork",
                      "Fork",
                      "Garpu",
                      "叉子",
                      fork,
                      Still{"normalFork.png", {266, 677, 139, 134.5}},
                      Sheet{"fork_animated.png", 139, 134.5, 31, 695, 941.5, {268, 652}},
                      {},
                      false,
                      {}};
    ObjectArt kettleArt{"kettle",
                        "Kettle",
                        "Cerek",
                        "水壶",
                        kettle,
                        Still{"normalKettle.png", {417, 157, 110, 86.5}},
                        Sheet{"kettle_animated.png", 110, 86.5, 6, 550, 173, {404, 144}},
                        {},
                        false,
                        {}};
    // The animation's cell is 295 wide against 145 for the still, which leaves room for the
    // knife's trip to the carrot and back.
    ObjectArt knifeArt{"knife",
                       "Knife",
                       "Pisau",
                       "刀",
                       knife,
                       Still{"normalKnife.png", {262, 737, 145, 126}},
                       Sheet{"knife_animated.png", 295, 126, 21, 1475, 630, {344, 693}},
                       {},
                       false,
                       {}};
    ObjectArt ovenArt{"oven",
                      "Oven",
                      "Ketuhar",
                      "烤箱",
                      oven,
                      std::nullopt,
                      Sheet{"oven_animated.png", 199, 194.5, 16, 995, 1167, {386, 282}},
                      {},
                      true,
                      {}};
    ObjectArt spoonArt{"spoon",
                       "Spoon",
                       "Sudu",
                       "勺子",
                       spoon,
                       Still{"normalSpoon.png", {258, 691, 139, 134.5}},
                       Sheet{"spoon_animated.png", 139, 134.5, 23, 695, 672.5, {260, 672}},
                       {},
                       false,
                       {}};
    r.objects = {stoveArt, forkArt, kettleArt, knifeArt, ovenArt, spoonArt};
    return r;
}

}  // namespace room_art
