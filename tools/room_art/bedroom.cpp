// Bedroom: a big bed with pillow, bolster and a patterned blanket, a ceiling fan and a bedside
// table with a drawer.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

// Ten corners, 36 degrees apart from the top, alternate between r and 0.45 r, which makes five
// points: r = 14 gives inner corners at 6.3. After the new sub-path there is no current point, so
// the first line_to acts as a move.
void star(const Ctx& c, double cx, double cy, double r, Color col) {
    cairo_new_sub_path(c.cr);
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = i % 2 == 0 ? r : r * 0.45;
        cairo_line_to(c.cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(c.cr);
    fill_outlined(c, col);
}

void background(const Ctx& c) {
    box(c, -10, -10, 532, 640, 0, lighter(pal::lilac, 0.72));
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 7; ++col) {
            const double x = col * 80.0 + (row % 2) * 40 + 20, y = row * 76.0 + 40;
            oval(c, x, y, 5, 5);
            fill_only(c, with_alpha(pal::white, 0.8));
        }
    box(c, -10, 0, 532, 14, 0, lighter(pal::peach, 0.3));
    box(c, -10, 620, 532, 160, 0, pal::honey);
    for (int i = 0; i < 5; ++i)
        segment(c, {-10, 650 + i * 28.0}, {522, 650 + i * 28.0}, darker(pal::honey, 0.12), 2.5);
    // Spans y 606 to 622 and covers the join between the wall, which runs to 630, and the floor,
    // which starts at 620.
    box(c, -10, 606, 532, 16, 2, pal::wood);
    // Night window with a moon and stars.
    box(c, 18, 60, 146, 176, 12, pal::wood);
    box(c, 30, 72, 122, 152, 6, hex(0x5b6fa8));
    disc(c, 122, 108, 18, 18, hex(0xfff0b0));
    // A second disc, shifted right and up, bites the moon into a crescent. Its colour must equal
    // the window pane's, or the bite shows as a disc.
    disc(c, 132, 100, 15, 15, hex(0x5b6fa8));
    star(c, 56, 100, 9, pal::sunflower);
    star(c, 84, 170, 7, pal::sunflower);
    star(c, 128, 196, 6, pal::sunflower);
    segment(c, {91, 72}, {91, 224}, pal::wood, 7);
    // Rug.
    disc(c, 98, 690, 96, 36, pal::teal);
    oval(c, 98, 690, 70, 22);
    fill_only(c, lighter(pal::teal, 0.35));
}

// ---- bed (baked; the overlay glows over it) ----------------------------------------------------

// The bed stands centred under the blanket: mattress x 157..447.
constexpr double kBedLeft = 157, kBedRight = 447, kBedMid = (kBedLeft + kBedRight) / 2;

// Leaves the arch as the current path for the caller to fill. A positive grow pushes both sides
// out and lifts the top but keeps the foot at y 430: grow 0 is the wood itself, and 9 moves the
// sides from 167 and 437 to 158 and 446 for the glow's rim.
void headboard_path(const Ctx& c, double grow) {
    const double l = kBedLeft + 10 - grow, r = kBedRight - 10 + grow;
    cairo_move_to(c.cr, l, 430);
    cairo_line_to(c.cr, l, 372);
    cairo_curve_to(c.cr, l, 320 - grow * 1.3, r, 320 - grow * 1.3, r, 372);
    cairo_line_to(c.cr, r, 430);
    cairo_close_path(c.cr);
}

// Drawn from back to front: the mattress, from y 400, hides the headboard's foot at 430, and the
// footboard, from 694, hides the mattress's end at 718 and the tops of the legs.
void bed_frame(const Ctx& c) {
    box(c, kBedLeft + 6, 740, 16, 22, 4, darker(pal::wood, 0.2));
    box(c, kBedRight - 22, 740, 16, 22, 4, darker(pal::wood, 0.2));
    headboard_path(c, 0);
    fill_outlined(c, pal::wood);
    cairo_move_to(c.cr, kBedLeft + 28, 420);
    cairo_line_to(c.cr, kBedLeft + 28, 378);
    cairo_curve_to(c.cr, kBedLeft + 28, 342, kBedRight - 28, 342, kBedRight - 28, 378);
    cairo_line_to(c.cr, kBedRight - 28, 420);
    fill_only(c, lighter(pal::wood, 0.15));
    star(c, kBedMid, 372, 14, pal::sunflower);
    box(c, kBedLeft, 400, kBedRight - kBedLeft, 318, 22, pal::white);
    box(c, kBedLeft + 4, 470, kBedRight - kBedLeft - 8, 244, 18, lighter(pal::sky, 0.3));
    segment(c, {kBedLeft + 16, 472}, {kBedRight - 16, 472}, pal::white, 5);
    box(c, kBedLeft - 6, 694, kBedRight - kBedLeft + 12, 54, 14, pal::wood);
    segment(c, {kBedLeft + 8, 708}, {kBedRight - 8, 708}, lighter(pal::wood, 0.2), 5);
}

// The frame number is ignored because the bed has one pose and no sprite sheet.
void bed(const Ctx& c, int) {
    bed_frame(c);
}

// The bed's glow, made for the faint strength at which the room shows it: the light parts of
// the bed glow gold, its wood glows white, a bold gold rim runs round it and sparkles dance on
// the wall above, so that the whole bed visibly lights up.
void bed_overlay(const Ctx& c) {
    const Color gold = hex(0xffbf1a);
    // the rim: the bed's outline grown by a broad band
    headboard_path(c, 9);
    fill_only(c, gold);
    // These boxes repeat bed_frame()'s mattress and footboard, grown by 9 on each side: y 400
    // becomes 391 and height 318 becomes 336. If the bed changes size, they must follow.
    rrect(c, kBedLeft - 9, 391, kBedRight - kBedLeft + 18, 336, 30);
    fill_only(c, gold);
    rrect(c, kBedLeft - 15, 685, kBedRight - kBedLeft + 30, 72, 20);
    fill_only(c, gold);
    // the wood in white, the mattress in gold
    headboard_path(c, 0);
    fill_only(c, pal::white);
    rrect(c, kBedLeft, 400, kBedRight - kBedLeft, 318, 22);
    fill_only(c, gold);
    rrect(c, kBedLeft - 6, 694, kBedRight - kBedLeft + 12, 54, 14);
    fill_only(c, pal::white);
    for (double x : {kBedLeft + 6, kBedRight - 22}) {
        rrect(c, x - 4, 736, 24, 30, 6);
        fill_only(c, pal::white);
    }
    // sparkles round the headboard and on the sheet
    const Pt spots[] = {{kBedLeft - 4, 352},   {kBedMid - 70, 318},  {kBedMid + 2, 306},
                        {kBedMid + 74, 316},   {kBedRight + 6, 350}, {kBedLeft + 24, 455},
                        {kBedRight - 24, 520}, {kBedLeft + 60, 540}};
    int i = 0;
    for (const Pt& p : spots) {
        const double r = (i++ % 2 == 0) ? 17 : 12;
        // The gold sparkle is 3 larger than the white one laid over it, so the white keeps a gold
        // edge.
        sparkle(c, p.x, p.y, r + 3, gold);
        sparkle(c, p.x, p.y, r, pal::white);
    }
}

// ---- blanket: three patterns ---------------------------------------------------------------

// The blanket is drawn from x 148..452 and laid over the bed's width.
void blanket_place(const Ctx& c) {
    // Maps the drawn span 148..452 onto 155..449, the mattress less 2 at the left and plus 2 at
    // the right. The scale is 294 / 304, about 0.967, and the shift brings 148 * scale back to
    // 155. Heights are untouched.
    const double scale = (kBedRight + 2 - (kBedLeft - 2)) / (452.0 - 148.0);
    translate(c, kBedLeft - 2 - 148 * scale, 0);
    cairo_scale(c.cr, scale, 1);
}

void blanket_outline(const Ctx& c) {
    cairo_move_to(c.cr, 160, 578);
    cairo_curve_to(c.cr, 240, 570, 370, 586, 446, 576);
    cairo_line_to(c.cr, 450, 700);
    cairo_curve_to(c.cr, 452, 726, 440, 736, 420, 736);
    cairo_curve_to(c.cr, 340, 742, 240, 730, 176, 738);
    cairo_curve_to(c.cr, 156, 740, 148, 726, 150, 700);
    cairo_close_path(c.cr);
}

// The number must be 1, 2 or 3, since it indexes the base colours unchecked. The base is filled
// first, the pattern is clipped to the blanket's shape, then the outline and the top band go over
// it.
void blanket_pattern(const Ctx& c, int number) {
    static const Color base[3] = {pal::teal, pal::tomato, pal::lilac};
    save(c);
    blanket_place(c);
    blanket_outline(c);
    set(c, base[number - 1]);
    cairo_fill_preserve(c.cr);
    cairo_save(c.cr);
    cairo_clip(c.cr);
    if (number == 1) {  // sunny polka dots
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 11; ++col) {
                oval(c, 150 + col * 30.0 + (row % 2) * 15, 590 + row * 24.0, 7, 7);
                fill_only(c, pal::sunflower);
            }
    } else if (number == 2) {  // candy stripes
        // Stripes lean 180 to the right over their height, so they must start well left of the
        // blanket: i = -3 begins at x 18 at the bottom and reaches 198 at the top. Each is 16 wide
        // in steps of 34, leaving 18 of the base colour between.
        for (int i = -10; i < 20; ++i) {
            const double x = 120 + i * 34.0;
            poly(c, {{x, 760}, {x + 16, 760}, {x + 196, 560}, {x + 180, 560}});
            fill_only(c, pal::cream);
        }
    } else {  // checks and stars
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 12; ++col)
                if ((row + col) % 2 == 0) {
                    rrect(c, 148 + col * 28.0, 570 + row * 22.0, 28, 22, 0);
                    fill_only(c, lighter(pal::lilac, 0.45));
                }
        for (int i = 0; i < 6; ++i) star(c, 180 + i * 52.0, 648 + (i % 2) * 38, 10, pal::white);
    }
    // Drops the clip but keeps the placement set before it. The outline lies half outside the
    // shape, so stroking it under the clip would lose that half.
    cairo_restore(c.cr);
    blanket_outline(c);  // the clip used up the path
    outline_only(c);
    // the turned-down top band
    cairo_move_to(c.cr, 160, 578);
    // The same curve as the top edge in blanket_outline(), so the band fits it exactly; change
    // both together.
    cairo_curve_to(c.cr, 240, 570, 370, 586, 446, 576);
    cairo_line_to(c.cr, 447, 600);
    cairo_curve_to(c.cr, 370, 610, 240, 594, 158, 602);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::white);
    restore(c);
}

// ---- pillow: puffs up, a feather floats ------------------------------------------------------

void feather(const Ctx& c, double x, double y, double tilt) {
    save(c);
    rotate_about(c, x, y, tilt);
    blob(c, {{x, y - 16},
             {x + 8, y - 4},
             {x + 4, y + 12},
             {x, y + 16},
             {x - 5, y + 10},
             {x - 8, y - 4}});
    fill_outlined(c, pal::white);
    segment(c, {x, y - 12}, {x, y + 20}, pal::outline, 2);
    restore(c);
}

void pillow(const Ctx& c, int k) {
    const double t = phase(k, 8);
    const double puff = bump(t);
    // Drawn round x 392 and laid at x 376, a little narrower, so it stays on the bed.
    save(c);
    translate(c, -16, 0);
    // The fixed point is near the pillow's lower edge, so it swells upwards and stays on the bed.
    // At puff 1 its highest corner moves from y 394 to about 386, and its width scale from 0.9 to
    // 0.936.
    scale_about(c, 392, 452, 0.9 * (1 + 0.04 * puff), 1 + 0.14 * puff);
    blob(c, {{318, 396},
             {392, 404},
             {466, 394},
             {460, 424},
             {468, 456},
             {392, 448},
             {318, 458},
             {326, 426}});
    fill_outlined(c, pal::cream);
    shine(c, 350, 414, 18, 6);
    segment(c, {392, 414}, {392, 438}, darker(pal::cream, 0.1), 3);
    restore(c);
    if (k > 1 && k < 8) {
        const double rise = ease(t) * 70;
        // One sine drives both the drift and the tilt, so the feather leans as it swings. It is
        // drawn after the restore and so is not stretched with the pillow.
        feather(c, 404 + 14 * std::sin(t * 9), 392 - rise, 0.5 * std::sin(t * 9));
    }
}

// ---- bolster: rolls and squishes ---------------------------------------------------------------

// A long, soft round cushion in a cream case with lilac stripes along it, lying slantwise on
// the sheet below the pillow, the case frilled round both ends. As it rolls, the
// stripes travel round it.
void bolster(const Ctx& c, int k) {
    const double t = phase(k, 15);
    const double roll = 2 * M_PI * 2 * t;            // two turns
    const double sideways = 4 * std::sin(roll / 2);  // it rolls away and back
    // The remainder restarts the bump at each half unit of t, giving two squishes. The last factor
    // forces 0 on frame 15, so the cushion ends in its plain shape.
    const double squish = 0.12 * bump(std::fmod(t * 2, 1.0)) * (k < 15 ? 1 : 0);
    const double angle = -50 * M_PI / 180;
    // The cushion gets shorter as it gets fatter: a squish of 0.12 turns 58 by 16 into about 55.2
    // by 17.9.
    const double half = 58 * (1 - 0.4 * squish), radius = 16 * (1 + squish);
    const Color cloth = pal::cream, stripe = lighter(pal::lilac, 0.2);
    save(c);
    // 0.766 and 0.643 are the sine and cosine of 50 degrees, so the shift runs at right angles to
    // the cushion's length, as rolling does. They belong to the angle above and must change with
    // it.
    translate(c, 368 + sideways * 0.766, 520 + sideways * 0.643);
    cairo_rotate(c.cr, angle);
    // the body bulges a little in the middle, as a stuffed cushion does
    const auto body = [&] {
        // Traces a path without painting it. It is called twice because the clip uses up the first
        // one before the outline is drawn.
        cairo_move_to(c.cr, -half + radius, -radius);
        cairo_curve_to(c.cr, -half / 3, -radius - 3, half / 3, -radius - 3, half - radius, -radius);
        cairo_arc(c.cr, half - radius, 0, radius, -M_PI / 2, M_PI / 2);
        cairo_curve_to(c.cr, half / 3, radius + 3, -half / 3, radius + 3, -half + radius, radius);
        cairo_arc(c.cr, -half + radius, 0, radius, M_PI / 2, 3 * M_PI / 2);
        cairo_close_path(c.cr);
    };
    body();
    set(c, cloth);
    cairo_fill_preserve(c.cr);
    cairo_save(c.cr);
    cairo_clip(c.cr);
    for (int i = 0; i < 6; ++i) {
        // Six stripes sit 60 degrees apart round the cushion, and those with a cosine of 0 or less
        // are on the far side and skipped. The sine places a stripe and the cosine thins it: with
        // radius 16, 0 degrees gives y 0 and half-width 3.1, 60 degrees gives y about 12.7 and
        // 1.8.
        const double a = roll + i * M_PI / 3;
        if (std::cos(a) <= 0) continue;
        const double y = radius * 0.92 * std::sin(a);
        const double w = 2.6 * std::cos(a) + 0.5;
        rrect(c, -half - 2, y - w, 2 * half + 4, 2 * w, w);
        fill_only(c, stripe);
    }
    rrect(c, -half, radius * 0.45, 2 * half, radius, 0);
    fill_only(c, with_alpha(darker(cloth, 0.18), 0.7));
    oval(c, -half * 0.35, -radius * 0.5, half * 0.35, 3);
    fill_only(c, with_alpha(pal::white, 0.8));
    cairo_restore(c.cr);
    body();
    outline_only(c);
    // the case's frilled edges round both ends
    for (double cuff : {-(half - 13), half - 13}) {
        // Six discs run from just beyond one side to just beyond the other. At radius 16 they are
        // 6.8 apart and 8 wide, so they overlap into one frill.
        for (int i = 0; i <= 5; ++i) {
            const double y = -radius - 1 + i * (2 * radius + 2) / 5;
            disc(c, cuff, y, 4, 4, pal::white);
        }
    }
    restore(c);
}

// ---- fan: blades spin ---------------------------------------------------------------------------

void fan_blade(const Ctx& c, double cx, double cy, double angle) {
    const double tilt = 0.28;
    // Turns a point given along and across the blade in the flat circle, then squashes its height,
    // so the blades seem to foreshorten as they come round. At angle 0, (122, -20) lands at cx +
    // 122, cy - 5.6.
    auto at = [&](double along, double across) {
        const double x = along * std::cos(angle) - across * std::sin(angle);
        const double y = along * std::sin(angle) + across * std::cos(angle);
        return Pt{cx + x, cy + y * tilt};
    };
    const Pt p[6] = {at(18, -8), at(60, -16), at(122, -20), at(128, 0), at(122, 20), at(60, 16)};
    cairo_move_to(c.cr, p[0].x, p[0].y);
    cairo_line_to(c.cr, p[1].x, p[1].y);
    cairo_curve_to(c.cr, p[2].x, p[2].y, p[3].x, p[3].y, p[3].x, p[3].y);
    cairo_curve_to(c.cr, p[3].x, p[3].y, p[4].x, p[4].y, p[5].x, p[5].y);
    cairo_line_to(c.cr, at(18, 8).x, at(18, 8).y);
    cairo_close_path(c.cr);
    fill_outlined(c, lighter(pal::wood, 0.1));
}

void fan(const Ctx& c, int k) {
    const double cx = 324, cy = 104;
    // Each frame turns 30 degrees. Three equal blades look the same after 120, so a fifth frame
    // would match the first and the four frames loop without a jump.
    const double spin = (k - 1) * M_PI / 6;  // three blades: a quarter turn of their cycle a frame
    rod(c, {cx, 4}, {cx, cy - 12}, 7, pal::grey);
    box(c, cx - 22, -1, 44, 11, 5, pal::white);
    if (k == 2 || k == 3) {
        for (int i = 0; i < 2; ++i) {
            cairo_new_sub_path(c.cr);
            cairo_save(c.cr);
            cairo_translate(c.cr, cx, cy);
            // The same flattening as the blades' tilt, so the streaks lie in their plane.
            cairo_scale(c.cr, 1, 0.28);
            cairo_arc(c.cr, 0, 0, 112 + i * 14, spin + 0.4, spin + 1.5);
            cairo_restore(c.cr);
            stroke_line(c, with_alpha(pal::white, 0.8), 4);
        }
    }
    // The far blades go first, then the near ones over them. A negative sine means above the hub,
    // which is farther away: on frame 1 the angles are 90, 210 and 330 degrees, so the last two
    // are drawn before the first.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 3; ++i) {
            const double a = spin + i * 2 * M_PI / 3 + M_PI / 2;
            const bool behind = std::sin(a) < 0;
            if (behind == (pass == 0)) fan_blade(c, cx, cy, a);
        }
    disc(c, cx, cy, 24, 12, pal::white);
    box(c, cx - 16, cy - 4, 32, 18, 6, pal::white);
    cairo_move_to(c.cr, cx - 18, cy + 14);
    cairo_curve_to(c.cr, cx - 18, cy + 38, cx + 18, cy + 38, cx + 18, cy + 14);
    cairo_close_path(c.cr);
    fill_outlined(c, hex(0xfff1b8));
    disc(c, cx, cy + 36, 4, 4, pal::sunflower);
}

// ---- bedside table: the drawer slides out, holds, slides back
// ------------------------------------

void table(const Ctx& c, int k) {
    static const double out[5] = {0, 0.5, 1, 0.5, 0};
    // The clamp keeps the index inside the table, so a k out of range shows the drawer shut.
    const double a = out[std::clamp(k, 1, 5) - 1];
    box(c, 30, 490, 12, 40, 4, darker(pal::wood, 0.2));
    box(c, 132, 490, 12, 40, 4, darker(pal::wood, 0.2));
    box(c, 26, 392, 122, 104, 8, pal::wood);
    box(c, 20, 380, 134, 16, 6, lighter(pal::wood, 0.1));
    // little alarm clock on top
    rod(c, {66, 378}, {60, 384}, 3, pal::outline);
    rod(c, {96, 378}, {102, 384}, 3, pal::outline);
    disc(c, 81, 356, 22, 22, pal::tomato);
    disc(c, 68, 336, 7, 5, pal::sunflower);
    disc(c, 94, 336, 7, 5, pal::sunflower);
    disc(c, 81, 356, 15, 15, pal::white);
    segment(c, {81, 356}, {81, 346}, pal::outline, 3);
    segment(c, {81, 356}, {88, 360}, pal::outline, 3);
    // the drawer comes towards us: it grows, drops and shows what is inside
    const double dy = 26 * a, grow = 10 * a;
    if (a > 0) {
        poly(c, {{38, 412}, {136, 412}, {136 + grow, 412 + dy}, {38 - grow, 412 + dy}});
        fill_outlined(c, darker(pal::wood, 0.35));
        // The contents come before the drawer's front so that it hides their lower ends: fully
        // open, this one reaches y 440 and the front starts at 438.
        box(c, 56 - grow * 0.5, 404 + dy * 0.7, 26, 10 + dy * 0.3, 3, pal::teal);
        disc(c, 108, 410 + dy * 0.7, 10, 6 + dy * 0.15, pal::sunflower);
    }
    box(c, 38 - grow, 412 + dy, 98 + 2 * grow, 42 + grow * 0.6, 6, lighter(pal::wood, 0.18));
    // The knob stays in the middle of the front as it grows: shut it is at y 433, fully open at
    // 462, halfway down a front from 438 to 486.
    disc(c, 87, 433 + dy + grow * 0.3, 6, 6, pal::sunflower);
    box(c, 38, 464, 98, 22, 6, lighter(pal::wood, 0.1));
}

}  // namespace

// Besides its six objects this room fills in the pattern and the overlay. The frame counts in the
// sheets must match those in the draw functions, such as 15 for the bolster and 8 for the pillow.
RoomArt make_bedroom() {
    RoomArt r;
    r.name = "Bedroom";
    r.background = background;
    // The bed alone is bare, so its icon adds the bedding, with the blanket last to lie on top.
    ObjectArt bedArt{"bed",
                     "Bed",
                     "Katil",
                     "床",
                     bed,
                     std::nullopt,
                     std::nullopt,
                     [](const Ctx& c) {
                         bed_frame(c);
                         pillow(c, 1);
                         bolster(c, 1);
                         blanket_pattern(c, 2);
                     },
                     true,
                     {}};
    // The draw function is empty because the blanket's pictures come from r.pattern; the icon
    // shows pattern 2 in its place.
    ObjectArt blanketArt{"blanket",
                         "Blanket",
                         "Selimut",
                         "被子",
                         [](const Ctx&, int) {},
                         std::nullopt,
                         std::nullopt,
                         [](const Ctx& c) { blanket_pattern(c, 2); },
                         false,
                         {}};
    ObjectArt bolsterArt{"bolster",
                         "Bolster",
                         "Bantal Peluk",
                         "抱枕",
                         bolster,
                         Still{"normalBolster.png", {369, 509, 124, 165}},
                         Sheet{"bolster_animated.png", 124, 165, 15, 620, 495, {366.5, 503}},
                         {},
                         false,
                         {}};
    // The final 4 replaces the default of five columns: four frames of 285 fill one row 1140 wide.
    ObjectArt fanArt{"fan",
                     "Fan",
                     "Kipas",
                     "风扇",
                     fan,
                     Still{"normalFan.png", {327, 124.5, 285, 255.5}},
                     Sheet{"fan_animated.png", 285, 255.5, 4, 1140, 255.5, {321, 121}, 4},
                     {},
                     false,
                     {}};
    ObjectArt pillowArt{"pillow",
                        "Pillow",
                        "Bantal",
                        "枕头",
                        pillow,
                        Still{"normalPillow.png", {390, 416, 185.5, 178}},
                        Sheet{"pillow_animated.png", 185.5, 178, 8, 927.5, 356, {394, 390}},
                        {},
                        false,
                        {}};
    ObjectArt tableArt{"table",
                       "Table",
                       "Meja",
                       "桌子",
                       table,
                       std::nullopt,
                       Sheet{"table_animated.png", 238, 251, 5, 1190, 251, {123.5, 414}},
                       {},
                       true,
                       {}};
    r.objects = {bedArt, blanketArt, bolsterArt, fanArt, pillowArt, tableArt};
    // The count of 3 must match the base colours in blanket_pattern(), which takes numbers from 1.
    r.pattern = Pattern{"blanket_pattern", 3, {290, 586, 322, 310}, blanket_pattern};
    r.overlay = Overlay{"overlay_bed.png", {318, 540, 390.5, 464}, bed_overlay, 1};
    return r;
}

}  // namespace room_art
