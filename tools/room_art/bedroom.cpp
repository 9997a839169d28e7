// Bedroom: a big bed with pillow, bolster and a patterned blanket, a ceiling fan and a bedside
// table with a drawer.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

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
    box(c, -10, 606, 532, 16, 2, pal::wood);
    // Night window with a moon and stars.
    box(c, 18, 60, 146, 176, 12, pal::wood);
    box(c, 30, 72, 122, 152, 6, hex(0x5b6fa8));
    disc(c, 122, 108, 18, 18, hex(0xfff0b0));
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

// ---- bed (baked; its silhouette is the overlay) -------------------------------------------

void bed_shape(const Ctx& c, bool silhouette) {
    const auto fillc = [&](Color col) { return silhouette ? pal::white : col; };
    box(c, 168, 740, 16, 22, 4, fillc(darker(pal::wood, 0.2)));
    box(c, 450, 740, 16, 22, 4, fillc(darker(pal::wood, 0.2)));
    // headboard with a rounded top
    cairo_move_to(c.cr, 172, 430);
    cairo_line_to(c.cr, 172, 372);
    cairo_curve_to(c.cr, 172, 320, 466, 320, 466, 372);
    cairo_line_to(c.cr, 466, 430);
    cairo_close_path(c.cr);
    fill_outlined(c, fillc(pal::wood));
    if (!silhouette) {
        cairo_move_to(c.cr, 190, 420);
        cairo_line_to(c.cr, 190, 378);
        cairo_curve_to(c.cr, 190, 342, 448, 342, 448, 378);
        cairo_line_to(c.cr, 448, 420);
        fill_only(c, lighter(pal::wood, 0.15));
        star(c, 319, 372, 14, pal::sunflower);
    }
    box(c, 162, 400, 312, 318, 22, fillc(pal::white));
    if (!silhouette) {
        box(c, 166, 470, 304, 244, 18, lighter(pal::sky, 0.3));
        segment(c, {178, 472}, {458, 472}, pal::white, 5);
    }
    box(c, 156, 694, 324, 54, 14, fillc(pal::wood));
    if (!silhouette) segment(c, {170, 708}, {466, 708}, lighter(pal::wood, 0.2), 5);
}

void bed(const Ctx& c, int) {
    bed_shape(c, false);
}

void bed_overlay(const Ctx& c) {
    // A slightly grown silhouette so the glow rims the bed.
    bed_shape(Ctx{c.cr, 10}, true);
}

// ---- blanket: three patterns ---------------------------------------------------------------

void blanket_outline(const Ctx& c) {
    cairo_move_to(c.cr, 160, 578);
    cairo_curve_to(c.cr, 240, 570, 370, 586, 446, 576);
    cairo_line_to(c.cr, 450, 700);
    cairo_curve_to(c.cr, 452, 726, 440, 736, 420, 736);
    cairo_curve_to(c.cr, 340, 742, 240, 730, 176, 738);
    cairo_curve_to(c.cr, 156, 740, 148, 726, 150, 700);
    cairo_close_path(c.cr);
}

void blanket_pattern(const Ctx& c, int number) {
    static const Color base[3] = {pal::teal, pal::tomato, pal::lilac};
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
    cairo_restore(c.cr);
    outline_only(c);
    // the turned-down top band
    cairo_move_to(c.cr, 160, 578);
    cairo_curve_to(c.cr, 240, 570, 370, 586, 446, 576);
    cairo_line_to(c.cr, 447, 600);
    cairo_curve_to(c.cr, 370, 610, 240, 594, 158, 602);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::white);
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
    save(c);
    scale_about(c, 392, 452, 1 + 0.07 * puff, 1 + 0.14 * puff);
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
        feather(c, 420 + 14 * std::sin(t * 9), 392 - rise, 0.5 * std::sin(t * 9));
    }
}

// ---- bolster: rolls and squishes ---------------------------------------------------------------

void bolster(const Ctx& c, int k) {
    const double t = phase(k, 15);
    const double dx = 20 * std::sin(2 * M_PI * t);
    const double squish = 0.14 * bump(t * 2 - (t > 0.5 ? 1 : 0));
    const double cx = 370 + dx, top = 464, bottom = 566;
    const double half = 26 * (1 + squish);
    const double shorten = 10 * squish;
    const Color cloth = pal::sunflower;
    rrect(c, cx - half, top + shorten, 2 * half, bottom - top - shorten, half);
    set(c, cloth);
    cairo_fill_preserve(c.cr);
    cairo_save(c.cr);
    cairo_clip(c.cr);
    const double roll = 4 * M_PI * t;
    for (int i = 0; i < 4; ++i) {
        const double a = roll + i * M_PI / 2;
        if (std::cos(a) <= 0) continue;
        const double x = cx + half * 0.9 * std::sin(a);
        const double w = 7 * std::cos(a) + 1;
        rrect(c, x - w, top - 5, 2 * w, bottom - top + 10, 0);
        fill_only(c, pal::tomato);
    }
    cairo_restore(c.cr);
    outline_only(c);
    oval(c, cx, top + shorten + half * 0.55, half * 0.8, half * 0.35);
    fill_outlined(c, lighter(cloth, 0.3));
    disc(c, cx, top + shorten + half * 0.55, 4, 3, pal::tomato);
}

// ---- fan: blades spin ---------------------------------------------------------------------------

void fan_blade(const Ctx& c, double cx, double cy, double angle) {
    const double tilt = 0.28;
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
    const double spin = (k - 1) * M_PI / 6;  // three blades: a quarter turn of their cycle a frame
    rod(c, {cx, 0}, {cx, cy - 12}, 7, pal::grey);
    box(c, cx - 22, -4, 44, 14, 5, pal::white);
    if (k == 2 || k == 3) {
        for (int i = 0; i < 2; ++i) {
            cairo_new_sub_path(c.cr);
            cairo_save(c.cr);
            cairo_translate(c.cr, cx, cy);
            cairo_scale(c.cr, 1, 0.28);
            cairo_arc(c.cr, 0, 0, 112 + i * 14, spin + 0.4, spin + 1.5);
            cairo_restore(c.cr);
            stroke_line(c, with_alpha(pal::white, 0.8), 4);
        }
    }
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
        box(c, 56 - grow * 0.5, 404 + dy * 0.7, 26, 10 + dy * 0.3, 3, pal::teal);
        disc(c, 108, 410 + dy * 0.7, 10, 6 + dy * 0.15, pal::sunflower);
    }
    box(c, 38 - grow, 412 + dy, 98 + 2 * grow, 42 + grow * 0.6, 6, lighter(pal::wood, 0.18));
    disc(c, 87, 433 + dy + grow * 0.3, 6, 6, pal::sunflower);
    box(c, 38, 464, 98, 22, 6, lighter(pal::wood, 0.1));
}

}  // namespace

RoomArt make_bedroom() {
    RoomArt r;
    r.name = "Bedroom";
    r.background = background;
    ObjectArt bedArt{"bed",
                     "Bed",
                     "Katil",
                     "床",
                     bed,
                     std::nullopt,
                     std::nullopt,
                     [](const Ctx& c) {
                         bed_shape(c, false);
                         pillow(c, 1);
                         bolster(c, 1);
                         blanket_pattern(c, 2);
                     },
                     true,
                     {}};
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
    r.pattern = Pattern{"blanket_pattern", 3, {290, 586, 322, 310}, blanket_pattern};
    r.overlay = Overlay{"overlay_bed.png", {318, 540, 390.5, 464}, bed_overlay, 1};
    return r;
}

}  // namespace room_art
