// Living Hall: sofa, wall cabinet with a lamp on it, curtained window, telephone on a shelf
// and a little television on its stand.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

// Paints a 2D room scene with a stateless function for each object plus one for the fixed
// backdrop. Every object painter takes a frame number counted from 1 and derives its whole pose
// from that number, through a small table or by arithmetic, so frames can be drawn in any order.
// All coordinates share one room space with y growing downwards, and within a painter later shapes
// cover earlier ones, so statement order is the depth order. The builder at the end hands these
// functions out, together with the sheet layouts whose frame counts must agree with the painters.
const Color kSofa = pal::tomato;
const Color kCurtain = pal::teal;

// Holds only what never moves. The curtains, telephone and television are painted elsewhere at
// coordinates that match the window, shelf and stand here, so moving one of these means moving its
// partner too.
void background(const Ctx& c) {
    // Wallpaper stripes, skirting, plank floor and a round rug.
    box(c, -10, -10, 532, 610, 0, pal::cream);
    // Shape calls such as rrect, oval, poly and blob only lay down a path; the fill or stroke call
    // after them paints it. Box and disc take their colour directly.
    for (int i = 0; i < 13; ++i) {
        rrect(c, i * 42.0 + 10, 0, 20, 600, 0);
        fill_only(c, with_alpha(pal::peach, 0.55));
    }
    box(c, -10, 600, 532, 180, 0, pal::honey);
    for (int i = 0; i < 5; ++i) {
        double y = 628 + i * 30.0;
        segment(c, {-10, y}, {522, y}, darker(pal::honey, 0.12), 2.5);
    }
    // Comes after the floor so that it covers the seam at y = 600, where wallpaper and planks
    // meet.
    box(c, -10, 586, 532, 16, 2, pal::wood);
    // Window behind the curtains.
    box(c, 112, 48, 220, 212, 10, pal::wood);
    box(c, 124, 60, 196, 188, 6, pal::sky);
    disc(c, 280, 100, 20, 20, pal::sunflower);
    blob(c, {{150, 150}, {175, 128}, {205, 140}, {215, 165}, {150, 168}});
    fill_only(c, pal::white);
    // The green strip goes over the sky, and the wooden bars come after both so that they cross
    // the finished view.
    box(c, 124, 200, 196, 48, 0, pal::green);
    segment(c, {222, 60}, {222, 248}, pal::wood, 8);
    segment(c, {124, 154}, {320, 154}, pal::wood, 8);
    box(c, 104, 258, 236, 12, 5, lighter(pal::wood, 0.15));
    // Telephone shelf.
    box(c, 10, 400, 122, 13, 4, pal::wood);
    poly(c, {{30, 413}, {44, 413}, {30, 436}});
    fill_outlined(c, darker(pal::wood, 0.15));
    poly(c, {{112, 413}, {98, 413}, {112, 436}});
    fill_outlined(c, darker(pal::wood, 0.15));
    // Rug and the television's stand.
    disc(c, 215, 712, 215, 40, pal::sunflower);
    oval(c, 215, 712, 185, 28);
    fill_only(c, pal::tomato);
    oval(c, 215, 712, 150, 18);
    fill_only(c, lighter(pal::sunflower, 0.3));
    // The legs start at y = 556, above the lower edge of the top board (546 to 562), so the board
    // drawn after them hides their upper ends.
    box(c, 372, 556, 12, 70, 4, darker(pal::wood, 0.1));
    box(c, 458, 556, 12, 70, 4, darker(pal::wood, 0.1));
    box(c, 356, 546, 130, 16, 5, pal::wood);
    box(c, 368, 566, 106, 30, 4, lighter(pal::wood, 0.1));
    disc(c, 421, 581, 5, 5, pal::sunflower);
}

// ---- sofa: cushions bounce and settle -----------------------------------------------------

void cushion(const Ctx& c, double x, double y, double w, double h, double lift, double squash,
             Color col) {
    save(c);
    const double cx = x + w / 2, base = y + h;
    translate(c, 0, -lift);
    // Scaling about the middle of the base line keeps the bottom edge level while the cushion
    // deforms. A squash of 0.05 gives 0.95 of the height and 1.025 of the width; a negative squash
    // stretches it taller and narrower.
    scale_about(c, cx, base, 1 + squash * 0.5, 1 - squash);
    box(c, x, y, w, h, 22, col);
    shine(c, x + w * 0.3, y + h * 0.28, w * 0.16, h * 0.09);
    restore(c);
}

void sofa(const Ctx& c, int k) {
    // lift and squash of the left and right cushions for frames 1..5
    static const double lift[5][2] = {{0, 0}, {24, 8}, {6, 20}, {12, 4}, {0, 0}};
    // Paired with lift: a cushion high in the air is stretched and one near its seat is flattened.
    // In frame 2 the left cushion is 24 up at 1.06 of its height, while the right is 8 up at 0.95.
    // The first and last rows are the rest pose, so the motion ends where it began.
    static const double squash[5][2] = {
        {0, 0}, {-0.06, 0.05}, {0.07, -0.05}, {-0.02, 0.03}, {0, 0}};
    // Clamping makes a frame number outside 1 to 5 hold the nearest end pose instead of reading
    // past the tables.
    const int f = std::clamp(k, 1, 5) - 1;
    box(c, 38, 655, 16, 36, 5, pal::wood);
    box(c, 312, 655, 16, 36, 5, pal::wood);
    box(c, 30, 420, 305, 150, 40, kSofa);
    rrect(c, 46, 432, 273, 20, 10);
    fill_only(c, lighter(kSofa, 0.2));
    box(c, 34, 585, 297, 80, 18, darker(kSofa, 0.12));
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 62 : 184;
        // The back cushion goes first because the seat cushion, starting at y = 556, overlaps its
        // lower edge at 562.
        cushion(c, x, 452, 120, 110, lift[f][side], squash[f][side], lighter(kSofa, 0.12));
        save(c);
        // The button follows the cushion's lift but not its squash, so it stays round.
        translate(c, 0, -lift[f][side]);
        disc(c, x + 60, 505, 4, 4, darker(kSofa, 0.25));
        restore(c);
        // The seat cushion gets half the lift, so in frame 2 the left one rises 12 while the back
        // cushion rises 24.
        cushion(c, x, 556, 120, 46, lift[f][side] * 0.5, squash[f][side], lighter(kSofa, 0.22));
    }
    // The arms are drawn last to hide the outer cushion ends: the left arm reaches x = 68 over a
    // cushion starting at 62, and the right arm starts at 297 over one ending at 304.
    for (double ax : {12.0, 297.0}) {
        box(c, ax, 478, 56, 178, 26, kSofa);
        shine(c, ax + 20, 498, 10, 7);
    }
}

// ---- cabinet: doors swing open, hold, close ----------------------------------------------

void cabinet_inside(const Ctx& c) {
    box(c, 384, 262, 84, 130, 4, darker(pal::wood, 0.45));
    box(c, 384, 324, 84, 8, 2, pal::wood);
    box(c, 392, 284, 12, 40, 2, pal::tomato);
    box(c, 405, 290, 11, 34, 2, pal::teal);
    box(c, 417, 280, 13, 44, 2, pal::sunflower);
    disc(c, 448, 310, 14, 14, pal::lilac);
    shine(c, 443, 304, 5, 4);
    // a small teddy on the lower shelf
    disc(c, 412, 344, 8, 8, pal::honey);
    disc(c, 430, 344, 8, 8, pal::honey);
    disc(c, 421, 374, 19, 15, pal::honey);
    disc(c, 421, 350, 14, 13, pal::honey);
    disc(c, 416, 348, 2, 2, pal::outline);
    disc(c, 426, 348, 2, 2, pal::outline);
    disc(c, 421, 355, 4, 3, lighter(pal::honey, 0.4));
    box(c, 447, 356, 14, 34, 3, pal::green);
}

// Fakes a door turning in depth by narrowing it with the cosine of the angle and making its free
// edge taller with the sine. The hinge edge stays fixed, and dir is +1 or -1 for the side on which
// the closed door lies. The angle is in radians.
void cabinet_door(const Ctx& c, double hinge, double dir, double angle) {
    const double w = 42, top = 262, bottom = 392;
    // Becomes negative past 90 degrees, which carries the free edge to the other side of the
    // hinge. At 108 degrees reach is about -13, so the left door, hinged at 384, ends near x =
    // 371.
    const double reach = w * std::cos(angle);
    const double grow = 7 * std::sin(angle);
    const double free = hinge + dir * reach;
    poly(c, {{hinge, top}, {free, top - grow}, {free, bottom + grow}, {hinge, bottom}});
    // Past a right angle the back of the door faces the viewer, so it gets a darker fill and
    // neither panel nor knob.
    const bool inside = std::cos(angle) < 0;
    fill_outlined(c, inside ? darker(pal::wood, 0.25) : lighter(pal::wood, 0.12));
    if (!inside && reach > 8) {
        // The inset shrinks with the same cosine as the door, so the panel keeps its proportions:
        // 6 when closed, about 3.4 at 55 degrees.
        const double inset = 6 * std::cos(angle);
        poly(c, {{hinge + dir * inset, top + 10},
                 {free - dir * inset, top + 10 - grow * 0.8},
                 {free - dir * inset, bottom - 10 + grow * 0.8},
                 {hinge + dir * inset, bottom - 10}});
        stroke_line(c, darker(pal::wood, 0.2), 2.5);
        disc(c, free - dir * 10 * std::cos(angle), 327, 4, 4, pal::sunflower);
    }
}

void cabinet(const Ctx& c, int k) {
    // Symmetric, so closing retraces opening. The peak of 108 degrees is what shows the backs of
    // the doors.
    static const double degrees[5] = {0, 55, 108, 55, 0};
    const double angle = degrees[std::clamp(k, 1, 5) - 1] * M_PI / 180;
    box(c, 378, 254, 96, 146, 8, pal::wood);
    box(c, 371, 248, 110, 12, 5, darker(pal::wood, 0.1));
    box(c, 384, 396, 84, 7, 3, darker(pal::wood, 0.15));
    // At angle 0 the two doors, each 42 wide, meet at x = 426 and cover the interior completely,
    // so it is skipped. Otherwise it must be painted before the doors.
    if (angle > 0) cabinet_inside(c);
    cabinet_door(c, 384, 1, angle);
    cabinet_door(c, 468, -1, angle);
}

// ---- curtain: draws open, holds, draws closed ---------------------------------------------

void curtain_panel(const Ctx& c, double outer, double inner) {
    // The panel hangs from x outer to x inner; its folds bunch up as it gets narrower.
    const double top = 40, bottom = 272;
    // The right-hand panel passes an outer x larger than its inner one; sorting them lets both
    // panels share the same left-to-right arithmetic.
    const double lo = std::min(outer, inner), hi = std::max(outer, inner);
    const int folds = 5;
    // The fold count is fixed, so a narrower panel has tighter folds: 30 units each at width 150,
    // 8.4 at width 42.
    const double step = (hi - lo) / folds;
    cairo_move_to(c.cr, lo, top);
    cairo_line_to(c.cr, hi, top);
    cairo_line_to(c.cr, hi, bottom);
    // The top edge ended at the right, so the hem is traced from right to left, one sagging curve
    // per fold. With both control points 9 below the hem, each curve dips 6.75 at its middle.
    for (int i = folds; i > 0; --i) {
        const double x0 = lo + i * step, x1 = lo + (i - 1) * step;
        cairo_curve_to(c.cr, x0 - step * 0.3, bottom + 9, x1 + step * 0.3, bottom + 9, x1, bottom);
    }
    cairo_close_path(c.cr);
    fill_outlined(c, kCurtain);
    // Starts at 1 and stops before the last fold edge, so crease lines fall only inside the panel
    // and not on its outline.
    for (int i = 1; i < folds; ++i) {
        const double x = lo + i * step;
        segment(c, {x, top + 24}, {x, bottom - 4}, darker(kCurtain, 0.18), 3);
        segment(c, {x + step * 0.35, top + 24}, {x + step * 0.35, bottom - 10},
                lighter(kCurtain, 0.3), 3);
    }
}

void curtain(const Ctx& c, int k) {
    // Opens in four steps and closes in four others, so the two halves are not mirror images.
    static const double open[9] = {0, 0.3, 0.6, 0.85, 1, 0.75, 0.5, 0.25, 0};
    const double a = open[std::clamp(k, 1, 9) - 1];
    // Closed panels are 150 wide and reach x = 220 and 222, nearly meeting at the window's centre
    // bar. Fully open they shrink to 42 and end at 112 and 330, about the edges of the window
    // frame.
    const double width = 150 - 108 * a;
    curtain_panel(c, 70, 70 + width);
    curtain_panel(c, 372, 372 - width);
    // rod with round ends and a scalloped pelmet
    rod(c, {62, 34}, {380, 34}, 7, pal::wood);
    disc(c, 60, 34, 9, 9, pal::sunflower);
    disc(c, 382, 34, 9, 9, pal::sunflower);
    // The pelmet follows the panels and the rod because it has to hide the panels' flat top edges
    // at y = 40.
    cairo_move_to(c.cr, 66, 24);
    cairo_line_to(c.cr, 376, 24);
    cairo_line_to(c.cr, 376, 52);
    // Eight scallops of 38.75 span the 310 units from 376 back to 66, so the last one ends
    // directly below the starting point and the path closes with a straight side.
    for (int i = 0; i < 8; ++i) {
        const double x0 = 376 - i * 38.75, x1 = x0 - 38.75;
        cairo_curve_to(c.cr, x0 - 6, 68, x1 + 6, 68, x1, 52);
    }
    cairo_close_path(c.cr);
    fill_outlined(c, pal::sunflower);
    segment(c, {74, 33}, {368, 33}, lighter(pal::sunflower, 0.45), 4);
}

// ---- lamp: the shade lights up, a warm glow ----------------------------------------------

void lamp(const Ctx& c, int k) {
    // The last entry is 0.9 rather than 0, so this animation ends with the lamp lit instead of
    // returning to its first pose.
    static const double glow[5] = {0, 0.35, 0.7, 1, 0.9};
    const double g = glow[std::clamp(k, 1, 5) - 1];
    const double sx = 428, sy = 122;
    if (g > 0) {
        // Translucent ovals are stacked from largest to smallest. They overlap in the middle,
        // which makes the glow strongest there and fading outwards. Both their size and their
        // opacity grow with g.
        for (int i = 3; i >= 1; --i) {
            oval(c, sx, sy + 6, 15 + i * 10 * g, 14 + i * 10 * g);
            fill_only(c, with_alpha(pal::sunflower, 0.18 * g));
        }
        // rays round the shade, kept inside the sprite's frame
        for (int i = 0; i < 7; ++i) {
            // Seven angles from 1.1 to 1.9 pi. With y pointing down these lie above the shade, so
            // the rays fan over its top and none point at the stand.
            const double a = M_PI * (1.1 + i * 0.8 / 6);
            const double rx0 = 38, ry0 = 46, rx1 = 38 + 8 * g, ry1 = 46 + 8 * g;
            segment(c, {sx + rx0 * std::cos(a), 118 + ry0 * std::sin(a)},
                    {sx + rx1 * std::cos(a), 118 + ry1 * std::sin(a)},
                    with_alpha(pal::sunflower, g), 4);
        }
    }
    disc(c, sx, 240, 26, 5, darker(pal::wood, 0.1));
    rod(c, {sx, 236}, {sx, 158}, 6, pal::wood);
    disc(c, sx, 212, 9, 9, pal::sunflower);
    // Light spilling from below the shade, painted before it so that the shade covers the upper
    // part of the oval.
    if (g > 0) {
        oval(c, sx, 160, 34 * g + 6, 12 * g + 3);
        fill_only(c, with_alpha(hex(0xfff3b0), 0.9));
    }
    poly(c, {{406, 80}, {450, 80}, {469, 158}, {387, 158}});
    // The lit colour warms with g, reaching (1, 0.97, 0.7) at full glow; the unlit shade is plain
    // peach.
    const Color shade = g > 0 ? Color{1, 0.93 + 0.04 * g, 0.6 + 0.1 * g, 1} : pal::peach;
    fill_outlined(c, shade);
    segment(c, {392, 146}, {464, 146}, g > 0 ? pal::sunflower : pal::tomato, 4);
    segment(c, {412, 90}, {404, 136}, with_alpha(pal::white, 0.6), 4);
}

// ---- telephone: rings, the handset jumps -------------------------------------------------

// Two arcs over one end of the handset, opening upwards and outwards.
void ring_lines(const Ctx& c, double cx, double cy, double dir) {
    for (int i = 0; i < 2; ++i) {
        const double r = 14 + i * 8;
        // Without a new sub-path, cairo would join any current point to the start of the arc with
        // a straight line.
        cairo_new_sub_path(c.cr);
        // Angles run clockwise on screen and 1.5 pi points straight up, so the left side sweeps
        // from upper left to the top and the right side from the top to upper right.
        if (dir < 0)
            cairo_arc(c.cr, cx, cy, r, M_PI * 1.25, M_PI * 1.5);
        else
            cairo_arc(c.cr, cx, cy, r, M_PI * 1.5, M_PI * 1.75);
        stroke_line(c, pal::tomato, 3.5);
    }
}

void telephone(const Ctx& c, int k) {
    // Frame 1, frame 12 and anything outside them give the rest pose, so no clamping is needed
    // here. In between, even frames are the high jump with one tilt and odd frames the low jump
    // with the opposite tilt.
    const bool ringing = k > 1 && k < 12;
    const double jump = ringing ? (k % 2 == 0 ? 16 : 7) : 0;
    const double tilt = ringing ? (k % 2 == 0 ? -0.14 : 0.12) : 0;
    const double shake = ringing ? (k % 2 == 0 ? -2 : 2) : 0;
    save(c);
    translate(c, shake, 0);
    blob(c, {{34, 398}, {30, 356}, {48, 348}, {92, 348}, {110, 356}, {106, 398}});
    fill_outlined(c, pal::tomato);
    disc(c, 70, 375, 17, 15, pal::cream);
    // The finger holes sit every 45 degrees on an 11 by 10 ellipse, flattened to suit the 17 by 15
    // dial.
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        disc(c, 70 + 11 * std::cos(a), 375 + 10 * std::sin(a), 2.2, 2.2, pal::outline);
    }
    disc(c, 70, 375, 4, 4, pal::sunflower);
    restore(c);
    // The handset has its own saved state, so it tilts and jumps without inheriting the sideways
    // shake of the body.
    save(c);
    rotate_about(c, 70, 345, tilt);
    translate(c, 0, -jump);
    blob(c, {{24, 350},
             {28, 330},
             {48, 334},
             {92, 334},
             {112, 330},
             {116, 350},
             {94, 350},
             {70, 342},
             {46, 350}});
    fill_outlined(c, lighter(pal::tomato, 0.15));
    shine(c, 50, 336, 10, 2.5);
    restore(c);
    if (ringing) {
        // The arcs are drawn outside the handset's transform, so the jump is subtracted by hand to
        // keep them above it: y is 310 on even frames and 319 on odd ones. They do not tilt.
        ring_lines(c, 40, 326 - jump, -1);
        ring_lines(c, 100, 326 - jump, 1);
    }
}

// ---- television: screen turns on and shows bright pictures -------------------------------

void tv_picture(const Ctx& c, int k) {
    const double x = 377, y = 447, w = 74, h = 70;
    // The clip keeps each scene inside the rounded screen, so shapes may run past its edges. A
    // cairo clip can only shrink, so the matching restore is what lets later drawing leave the
    // screen.
    cairo_save(c.cr);
    rrect(c, x, y, w, h, 8);
    cairo_clip(c.cr);
    if (k == 2) {
        rrect(c, x, y, w, h, 0);
        fill_only(c, pal::white);
    } else if (k <= 5) {  // the sun comes up
        rrect(c, x, y, w, h, 0);
        fill_only(c, pal::sky);
        // Rise is 0, 8 and 16 for frames 3 to 5. The grass is painted after the sun and hides its
        // lower part while it is still low.
        const double rise = (k - 3) * 8.0;
        disc(c, x + 37, y + 46 - rise, 15, 15, pal::sunflower);
        rrect(c, x - 5, y + 52, w + 10, 30, 0);
        fill_only(c, pal::green);
    } else if (k <= 8) {  // a fish swims by
        rrect(c, x, y, w, h, 0);
        fill_only(c, pal::teal);
        // The fish moves 16 to the right per frame, at 16, 32 and 48 from the screen's left edge,
        // while the bubble climbs 4 per frame.
        const double fx = x + 16 + (k - 6) * 16;
        poly(c, {{fx - 14, y + 35}, {fx - 24, y + 26}, {fx - 24, y + 44}});
        fill_outlined(c, pal::tomato);
        disc(c, fx, y + 35, 14, 10, pal::tomato);
        disc(c, fx + 6, y + 32, 2, 2, pal::outline);
        disc(c, x + 20, y + 18 - (k - 6) * 4, 3, 3, lighter(pal::sky, 0.4));
    } else if (k <= 11) {  // a smiling flower
        rrect(c, x, y, w, h, 0);
        fill_only(c, lighter(pal::lilac, 0.3));
        // Petals turn 0.4 radians per frame, less than the 1.05 between neighbours, so the turn
        // still reads as going one way.
        const double spin = (k - 9) * 0.4;
        for (int i = 0; i < 6; ++i) {
            const double a = spin + i * M_PI / 3;
            disc(c, x + 37 + 13 * std::cos(a), y + 33 + 13 * std::sin(a), 8, 8, pal::tomato);
        }
        disc(c, x + 37, y + 33, 9, 9, pal::sunflower);
        segment(c, {x + 37, y + 46}, {x + 37, y + 72}, pal::darkGreen, 4);
    } else if (k <= 14) {  // a rainbow
        rrect(c, x, y, w, h, 0);
        fill_only(c, pal::sky);
        const Color bands[4] = {pal::tomato, pal::sunflower, pal::green, pal::teal};
        // The rainbow grows through 0.6, 0.8 and 1. At full size the radii differ by 6, the same
        // as the stroke width, so the bands just touch; at smaller sizes each inner band overlaps
        // the one outside it.
        const double grow = 0.6 + (k - 12) * 0.2;
        for (int i = 0; i < 4; ++i) {
            cairo_new_sub_path(c.cr);
            cairo_arc(c.cr, x + 37, y + 64, (30 - i * 6) * grow, M_PI, 2 * M_PI);
            stroke_line(c, bands[i], 6);
        }
    }
    cairo_restore(c.cr);
}

void television(const Ctx& c, int k) {
    // Both aerial rods meet at y = 436, just below the top of the case at 434, so the case painted
    // later hides the joint.
    rod(c, {421, 436}, {396, 414}, 3, pal::grey);
    rod(c, {421, 436}, {448, 413}, 3, pal::grey);
    disc(c, 396, 414, 5, 5, pal::tomato);
    disc(c, 448, 413, 5, 5, pal::tomato);
    box(c, 382, 526, 12, 18, 3, darker(pal::wood, 0.2));
    box(c, 448, 526, 12, 18, 3, darker(pal::wood, 0.2));
    box(c, 366, 434, 108, 96, 16, pal::lilac);
    // Frames 2 to 14 are lit; the first and last show the dark screen with a glint.
    const bool on = k > 1 && k < 15;
    box(c, 376, 446, 76, 72, 9, on ? pal::white : hex(0x5d6b6a));
    if (on) tv_picture(c, k);
    if (!on) segment(c, {386, 456}, {398, 452}, with_alpha(pal::white, 0.5), 4);
    // The screen border is traced again because the picture starts only 1 unit inside it and
    // paints over its inner edge.
    rrect(c, 376, 446, 76, 72, 9);
    outline_only(c);
    disc(c, 463, 462, 5, 5, pal::sunflower);
    disc(c, 463, 480, 5, 5, on ? pal::tomato : pal::teal);
}

}  // namespace

// Builds the room description by value. Each object pairs its painter with a sheet whose frame
// count must match the frames that painter animates: 5 for sofa, cabinet and lamp, 9 for curtain,
// 12 for telephone and 15 for television. Raising a count alone would only repeat end poses.
RoomArt make_living_hall() {
    RoomArt r;
    r.name = "Living Hall";
    r.background = background;
    ObjectArt sofaArt{"sofa",
                      "Sofa",
                      "Sofa",
                      "沙发",
                      sofa,
                      Still{"normalSofa.png", {202, 480, 483, 551.5}},
                      Sheet{"sofa_animated.png", 460, 525.238, 5, 2300, 538.095, {204, 464}},
                      {},
                      false,
                      {}};
    ObjectArt cabinetArt{"cabinet",
                         "Cabinet",
                         "Kabinet",
                         "柜子",
                         cabinet,
                         std::nullopt,
                         Sheet{"cabinet_animated.png", 150, 243, 5, 750, 243, {440.5, 307.5}},
                         {},
                         true,
                         {}};
    // Nine frames of 418 by 279 do not fit one row: the sheet is 2090 by 558, five across and two
    // down. The telephone and television sheets are also five across, with three rows each.
    ObjectArt curtainArt{"curtain",
                         "Curtain",
                         "Langsir",
                         "窗帘",
                         curtain,
                         Still{"normalCurtain.png", {256, 147, 418, 279}},
                         Sheet{"curtain_animated.png", 418, 279, 9, 2090, 558, {250.5, 144.5}},
                         {},
                         false,
                         {}};
    ObjectArt lampArt{"lamp",
                      "Lamp",
                      "Lampu",
                      "台灯",
                      lamp,
                      Still{"normalLamp.png", {460, 156, 172.5, 193}},
                      Sheet{"lamp_animated.png", 172.5, 193, 5, 862.5, 193, {463, 155}},
                      {},
                      false,
                      {}};
    ObjectArt phoneArt{"telephone",
                       "Telephone",
                       "Telefon",
                       "电话",
                       telephone,
                       Still{"normalTelephone.png", {62, 354, 115, 124}},
                       Sheet{"telephone_animated.png", 115, 124, 12, 575, 372, {76, 344}},
                       {},
                       false,
                       {}};
    // Like the cabinet, this has no still image and passes true where the other objects pass
    // false; keep the two in step when copying an entry.
    ObjectArt tvArt{"television",
                    "Television",
                    "Televisyen",
                    "电视",
                    television,
                    std::nullopt,
                    Sheet{"television_animated.png", 142, 178, 15, 710, 534, {427.5, 467}},
                    {},
                    true,
                    {}};
    r.objects = {sofaArt, cabinetArt, curtainArt, lampArt, phoneArt, tvArt};
    return r;
}

}  // namespace room_art
