// Garden: a house with two colour schemes, a lawn, a tree, a flower bed, a drain along the
// house front and a letterbox.
#include "art.hpp"

#include <algorithm>
#include <cmath>

namespace room_art {
namespace {

// The y of the lawn's back edge. The path, the mowing stripes and the glow's gold rim take their
// top from it, and the house wall (196 + 202) ends on the same 398, so moving it means moving the
// house as well.
constexpr double kGround = 398;

// A trapezoid 40 wide at the lawn's back edge and 164 wide at y 780, which makes the path seem to
// come towards the viewer. It only adds to the current path; the caller fills it, strokes it or
// uses it as a hole.
void path_shape(const Ctx& c) {
    poly(c, {{296, kGround}, {336, kGround}, {400, 780}, {236, 780}});
}

// Puts the lawn rectangle and the stone path into one cairo path. Both run the same way round, so
// under the winding rule the path would be filled too. Callers must set the even-odd rule before
// filling or clipping to get the hole.
void lawn_shape(const Ctx& c) {
    rrect(c, -10, kGround, 532, 380, 0);
    path_shape(c);
}

// One closed zigzag of three blades. (x, y) is the middle of the base, and at s = 1 the tuft is 16
// wide and 16 tall.
void tuft(const Ctx& c, double x, double y, double s) {
    cairo_move_to(c.cr, x - 8 * s, y);
    cairo_line_to(c.cr, x - 6 * s, y - 12 * s);
    cairo_line_to(c.cr, x - 2 * s, y - 3 * s);
    cairo_line_to(c.cr, x, y - 16 * s);
    cairo_line_to(c.cr, x + 3 * s, y - 3 * s);
    cairo_line_to(c.cr, x + 7 * s, y - 11 * s);
    cairo_line_to(c.cr, x + 8 * s, y);
    cairo_close_path(c.cr);
    fill_only(c, pal::green);
}

// Painted from back to front: sky, fence, lawn, path, stones, tufts, post. The house is not drawn
// here, as it comes from the room's pattern.
void background(const Ctx& c) {
    box(c, -10, -10, 532, 420, 0, pal::sky);
    disc(c, 222, 52, 26, 26, pal::sunflower);
    blob(c, {{360, 40}, {390, 14}, {430, 22}, {452, 44}, {360, 52}});
    fill_only(c, pal::white);
    blob(c, {{20, 30}, {40, 12}, {70, 18}, {84, 36}, {20, 40}});
    fill_only(c, pal::white);
    // picket fence behind everything
    for (int i = 0; i < 26; ++i) {
        // Pickets 12 wide every 20 units leave gaps of 8 for the sky to show through.
        const double x = i * 20.0 - 4;
        poly(c, {{x, 400}, {x, 346}, {x + 6, 338}, {x + 12, 346}, {x + 12, 400}});
        fill_outlined(c, pal::white);
    }
    box(c, -10, 360, 532, 8, 2, pal::white);
    // lawn with the stone path cut out
    // A deep green lawn with faint mowing stripes: the grass's glow lights it up clearly.
    lawn_shape(c);
    // The fill rule belongs to the cairo state and stays set after the fill. The save below
    // therefore keeps even-odd, and the clip leaves out the stone path just as the fill does.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_outlined(c, pal::darkGreen);
    save(c);
    lawn_shape(c);
    cairo_clip(c.cr);
    for (int i = 0; i < 6; ++i) {
        // Each stripe narrows from 48 wide at the front to 24 at the back, while the spacing
        // shrinks from 96 to 80, so the stripes draw together with distance like the path.
        poly(c, {{-40 + i * 96.0, 780},
                 {8 + i * 96.0, 780},
                 {60 + i * 80.0, kGround},
                 {36 + i * 80.0, kGround}});
        fill_only(c, with_alpha(pal::green, 0.2));
    }
    restore(c);
    // The stripes have covered the inner half of the lawn's outline, because the clip runs along
    // the middle of that stroke. Building the shape again and stroking it brings the full line
    // back.
    lawn_shape(c);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    outline_only(c);
    // Back to cairo's default rule; otherwise later shapes with overlapping parts would get holes.
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    path_shape(c);
    fill_outlined(c, pal::honey);
    for (int i = 0; i < 6; ++i) {
        // Six stones that grow towards the viewer: the first is at y 430 with radii 12.1 by 9, the
        // last at y 720 with radii 39.6 by 19.
        const double y = 430 + i * 58.0, half = 22 + i * 10.0;
        disc(c, 316 + (y - kGround) * 0.03, y, half * 0.55, 9 + i * 2.0, lighter(pal::honey, 0.4));
    }
    // The fixed seed puts the tufts in the same places on each run.
    Dice dice{7};
    for (int i = 0; i < 34; ++i) {
        const double x = dice.next() * 470, y = 500 + dice.next() * 260;
        // Keeps tufts off the stone path, with room for their own half width of up to 11.2. A
        // skipped tuft has used two draws and a planted one uses three, so changing this band or
        // the order of the draws moves the tufts that follow.
        if (x > 220 && x < 420) continue;
        tuft(c, x, y, 0.8 + dice.next() * 0.6);
    }
    box(c, 172, 620, 16, 86, 4, pal::wood);  // the letterbox's post
}

// ---- house: two colour schemes --------------------------------------------------------------

void house(const Ctx& c, int scheme) {
    const bool first = scheme == 1;
    const Color wall = first ? pal::peach : pal::lilac;
    const Color roof = first ? pal::tomato : pal::teal;
    const Color door = first ? pal::teal : pal::sunflower;
    const Color trim = first ? pal::sunflower : pal::white;
    box(c, 392, 86, 30, 70, 4, darker(roof, 0.15));
    box(c, 180, 196, 276, 202, 6, wall);
    for (int i = 0; i < 5; ++i)
        segment(c, {186, 230 + i * 34.0}, {450, 230 + i * 34.0}, darker(wall, 0.06), 3);
    poly(c, {{160, 210}, {314, 70}, {468, 210}});
    fill_outlined(c, roof);
    // A smaller triangle without outline, so a band of the darker roof colour is left around it.
    poly(c, {{186, 196}, {314, 90}, {442, 196}});
    fill_only(c, lighter(roof, 0.18));
    disc(c, 314, 160, 22, 22, trim);
    disc(c, 314, 160, 14, 14, pal::sky);
    // Both windows are built round their centre x: frame, pane set in by 8, middle bar, then a
    // sill wider than the frame that covers its lower edge.
    for (double x : {228.0, 404.0}) {
        box(c, x - 32, 240, 64, 60, 6, trim);
        box(c, x - 24, 248, 48, 44, 4, pal::sky);
        segment(c, {x, 248}, {x, 292}, trim, 5);
        box(c, x - 36, 298, 72, 10, 4, darker(trim, 0.1));
    }
    box(c, 286, 306, 58, 94, 26, door);
    disc(c, 332, 356, 4, 4, trim);
    box(c, 276, 392, 78, 8, 3, pal::grey);
    if (!first) {  // flower boxes only on the second scheme
        for (double x : {228.0, 404.0})
            for (int i = 0; i < 3; ++i) disc(c, x - 18 + i * 18, 304, 6, 6, pal::tomato);
    }
}

// ---- tree: sways, leaves flutter, a bird hops ---------------------------------------------------

void leaf(const Ctx& c, double x, double y, double a) {
    save(c);
    rotate_about(c, x, y, a);
    disc(c, x, y, 7, 4, pal::green);
    restore(c);
}

void bird(const Ctx& c, double x, double y) {
    disc(c, x, y, 13, 10, pal::tomato);
    disc(c, x + 9, y - 8, 7, 7, pal::tomato);
    poly(c, {{x + 15, y - 9}, {x + 22, y - 7}, {x + 15, y - 5}});
    fill_outlined(c, pal::sunflower);
    disc(c, x + 10, y - 9, 1.6, 1.6, pal::outline);
    poly(c, {{x - 4, y - 2}, {x - 12, y - 6}, {x - 6, y + 4}});
    fill_only(c, darker(pal::tomato, 0.15));
}

// Draws frame k of 15. Frames 1 and 15 show the tree at rest, with no sway, hop or falling leaves,
// so the animation starts and ends on the same picture.
void tree(const Ctx& c, int k) {
    const double t = phase(k, 15);
    // Two full swings of at most 0.05 radians, about 3 degrees. The last factor makes frame 15
    // exactly upright, since the computed sine of 4 pi is a tiny number and not zero.
    const double sway = 0.05 * std::sin(2 * M_PI * t * 2) * (k < 15 ? 1 : 0);
    save(c);
    // The pivot is the foot of the trunk, so the crown moves and the base stays on the ground.
    // Fruit and bird are drawn before the restore and swing along.
    rotate_about(c, 70, 414, sway);
    poly(c, {{56, 414}, {62, 240}, {80, 240}, {88, 414}});
    fill_outlined(c, pal::wood);
    rod(c, {78, 290}, {118, 262}, 10, pal::wood);
    const Pt puffs[7] = {{40, 190},  {104, 190}, {72, 140}, {30, 140},
                         {112, 138}, {72, 96},   {72, 200}};
    const double rad[7] = {42, 42, 50, 34, 34, 40, 38};
    // Strokes the seven circles first and fills them in a second pass. The fills hide the lines
    // inside the crown, so one outline is left around the whole. Filling and stroking circle by
    // circle would show their overlaps.
    for (int i = 0; i < 7; ++i) {
        oval(c, puffs[i].x, puffs[i].y, rad[i], rad[i]);
        outline_only(c);
    }
    for (int i = 0; i < 7; ++i) {
        oval(c, puffs[i].x, puffs[i].y, rad[i], rad[i]);
        fill_only(c, pal::darkGreen);
    }
    for (int i = 0; i < 4; ++i) {
        // Changes a leaf patch's half width by up to 3 units. bump brings the change to nothing at
        // both ends, and adding i keeps the patches out of step.
        const double flutter = std::sin(t * 12 + i) * 0.15 * bump(t);
        oval(c, 48 + i * 22.0, 128 + (i % 2) * 40.0, 14 + flutter * 20, 9);
        fill_only(c, pal::green);
    }
    for (const Pt& p : {Pt{40, 150}, Pt{96, 120}, Pt{84, 188}})
        disc(c, p.x, p.y, 6, 6, pal::tomato);
    // Three hops of up to 14 while the bird goes 10 to the right and comes back. In frame 8, t is
    // 0.5, so it is at (116, 236) instead of (106, 250).
    const double hop = (k > 1 && k < 15) ? 14 * std::abs(std::sin(t * 3 * M_PI)) : 0;
    const double step = (k > 1 && k < 15) ? 10 * std::sin(t * M_PI) : 0;
    bird(c, 106 + step, 250 - hop);
    restore(c);
    if (k > 1 && k < 15) {
        for (int i = 0; i < 3; ++i) {
            // The position within one fall, from 0 to 1. fmod sends a leaf that has landed back to
            // the top, and the 0.33 spreads the three leaves out. For i = 0, frame 8 gives 0.8,
            // which is y 344. These leaves are drawn after the restore, so they do not sway with
            // the tree.
            const double fall = std::fmod(t * 1.6 + i * 0.33, 1.0);
            leaf(c, 30 + i * 40 + 14 * std::sin(fall * 8 + i), 200 + fall * 180, fall * 6 + i);
        }
    }
}

// ---- drain: water flows, a paper boat passes ----------------------------------------------------

void drain(const Ctx& c, int k) {
    const double t = phase(k, 25);
    poly(c, {{130, 430}, {282, 430}, {284, 480}, {128, 480}});
    fill_outlined(c, pal::grey);
    rrect(c, 138, 440, 138, 30, 6);
    fill_outlined(c, hex(0x6fb7d6));
    cairo_save(c.cr);
    rrect(c, 138, 440, 138, 30, 6);
    cairo_clip(c.cr);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            // Six waves 34 apart repeat after 204. Over the whole run they move 136, which is four
            // spacings, so frame 25 has the same waves as frame 1. The clip hides the jump where a
            // wave wraps round.
            const double x = 120 + std::fmod(i * 34 + t * 136 + row * 17, 204);
            const double y = 449 + row * 12;
            cairo_move_to(c.cr, x, y);
            cairo_curve_to(c.cr, x + 5, y - 4, x + 10, y - 4, x + 15, y);
            stroke_line(c, lighter(pal::sky, 0.5), 2.5);
        }
    cairo_restore(c.cr);
    if (k > 1 && k < 25) {
        // The boat floats in from under the drain's left end and out under its right end.
        save(c);
        // The clip starts well above the water so that the sail is not cut off at the top. The
        // hull reaches 18 each way: at t = 0 its right tip is at 138, just left of the clip, and
        // at t = 1 its left tip is at 276, just right of it.
        rrect(c, 139, 380, 136, 100, 0);
        cairo_clip(c.cr);
        const double x = 120 + t * 174, bob = 2 * std::sin(t * 20);
        poly(c,
             {{x - 18, 446 + bob}, {x + 18, 446 + bob}, {x + 11, 458 + bob}, {x - 11, 458 + bob}});
        fill_outlined(c, pal::white);
        poly(c, {{x - 8, 446 + bob}, {x, 426 + bob}, {x + 8, 446 + bob}});
        fill_outlined(c, pal::white);
        segment(c, {x, 430 + bob}, {x, 446 + bob}, pal::grey, 2);
        restore(c);
    }
    // the ends of the channel, where the water runs in and out
    for (double ex : {134.0, 278.0}) {
        rrect(c, ex - 6, 436, 12, 38, 4);
        fill_outlined(c, darker(pal::grey, 0.15));
    }
}

// ---- flowers: buds open, a butterfly visits ----------------------------------------------------

void flower(const Ctx& c, double x, double y, double open, Color petal) {
    rod(c, {x, y}, {x, 528}, 4, pal::darkGreen);
    disc(c, x + 10, 500, 10, 5, pal::green);
    if (open < 0.05) {
        blob(c, {{x - 9, y + 6}, {x - 7, y - 10}, {x, y - 18}, {x + 7, y - 10}, {x + 9, y + 6}});
        fill_outlined(c, petal);
        poly(c, {{x - 9, y + 4}, {x, y - 6}, {x + 9, y + 4}, {x, y + 10}});
        fill_outlined(c, pal::green);
        return;
    }
    const double r = 6 + 12 * open;
    for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3 - M_PI / 2;
        disc(c, x + r * std::cos(a), y + r * std::sin(a), 5 + 6 * open, 5 + 6 * open, petal);
    }
    disc(c, x, y, 5 + 4 * open, 5 + 4 * open, pal::sunflower);
}

// flap narrows the wings and pulls them in by the same factor, so they stay joined to the body: 1
// gives full width and 0.2 gives 0.48 of it. The body comes last and covers the join.
void butterfly(const Ctx& c, double x, double y, double flap) {
    const double w = 0.35 + 0.65 * flap;
    disc(c, x - 9 * w, y - 6, 10 * w, 9, pal::lilac);
    disc(c, x + 9 * w, y - 6, 10 * w, 9, pal::lilac);
    disc(c, x - 7 * w, y + 6, 7 * w, 6, lighter(pal::lilac, 0.3));
    disc(c, x + 7 * w, y + 6, 7 * w, 6, lighter(pal::lilac, 0.3));
    rrect(c, x - 2.5, y - 10, 5, 22, 2.5);
    fill_outlined(c, pal::outline);
}

void flowers(const Ctx& c, int k) {
    static const double open[4] = {0, 0.35, 0.7, 1};
    // Opens over the first four frames and then stays open. The max keeps the index at 0 or above
    // when k is below 1.
    const double o = k <= 4 ? open[std::max(k, 1) - 1] : 1;
    disc(c, 64, 534, 58, 18, darker(pal::wood, 0.1));
    flower(c, 30, 470, o, pal::tomato);
    flower(c, 64, 450, o, pal::lilac);
    flower(c, 98, 472, o, pal::sunflower);
    if (k >= 5 && k < 19) {
        // The butterfly flies in during frames 5 to 10, rests above the middle flower during 11 to
        // 14 and leaves during 15 to 18. Frame 19 shows the open flowers alone.
        const double t = (k - 5) / 13.0;  // 0 arriving .. 1 gone
        double x, y;
        if (t < 0.45) {
            const double s = ease(t / 0.45);
            x = 170 - s * 106;
            y = 396 + s * 36 + 10 * std::sin(s * 9);
        } else if (t < 0.7) {
            x = 64;
            y = 432;
        } else {
            const double s = ease((t - 0.7) / 0.3);
            x = 64 - s * 50;
            y = 432 - s * 40;
        }
        butterfly(c, x, y, k % 2 == 0 ? 1.0 : 0.2);
    }
}

// ---- letterbox: the flag pops up, a letter peeks out -------------------------------------------

void letterbox(const Ctx& c, int k) {
    const double t = phase(k, 30);
    const double flag = ramp(t, 0.03, 0.18);
    const double letter = ramp(t, 0.25, 0.5);
    // The letter is drawn before the box, which hides its right part and makes it seem to slide
    // out of the left end.
    if (letter > 0) {
        save(c);
        rotate_about(c, 146, 596, -0.25 * letter);
        box(c, 146 - 12 * letter - 6, 584, 36, 24, 3, pal::white);
        poly(c,
             {{146 - 12 * letter - 6, 584},
              {146 - 12 * letter + 12, 598},
              {146 - 12 * letter + 30, 584}},
             false);
        stroke_line(c, pal::outline, 2.5);
        disc(c, 146 - 12 * letter + 22, 600, 3, 3, pal::tomato);
        restore(c);
    }
    cairo_move_to(c.cr, 144, 624);
    cairo_line_to(c.cr, 144, 588);
    cairo_curve_to(c.cr, 144, 562, 222, 562, 222, 588);
    cairo_line_to(c.cr, 222, 624);
    cairo_close_path(c.cr);
    fill_outlined(c, pal::tomato);
    segment(c, {152, 580}, {188, 572}, with_alpha(pal::white, 0.5), 4);
    box(c, 140, 586, 8, 40, 3, darker(pal::tomato, 0.2));
    // the flag turns about its pin from lying along the box to standing up
    save(c);
    // The arm points left from the pin. With y running down, a positive angle turns clockwise on
    // the screen, so a quarter turn brings its tip from (190, 604) to (216, 578).
    rotate_about(c, 216, 604, flag * M_PI / 2);
    rod(c, {216, 604}, {190, 604}, 4, pal::grey);
    box(c, 180, 596, 16, 12, 2, pal::sunflower);
    restore(c);
    disc(c, 216, 604, 4, 4, pal::outline);
}

// ---- grass icon
// ------------------------------------------------------------------------------------

void grass_icon(const Ctx& c) {
    disc(c, 0, 20, 70, 18, pal::green);
    for (int i = 0; i < 7; ++i) {
        const double x = -54 + i * 18.0, h = 40 + (i % 3) * 14;
        poly(c, {{x - 8, 18}, {x + 2 * (i % 2 ? 1 : -1), 18 - h}, {x + 8, 18}});
        fill_outlined(c, i % 2 ? pal::darkGreen : pal::green);
    }
    disc(c, 40, -10, 8, 8, pal::sunflower);
}

// The lawn's glow, made for the faint strength at which the room shows it: the deep green
// lawn lights up white, a bold gold rim runs along its edge by the fence and gold sparkles
// twinkle over it. The drain, the letterbox and the tree stand on the lawn and stay as they are.
void lawn_overlay(const Ctx& c) {
    const Color gold = hex(0xffbf1a);
    lawn_shape(c);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    fill_only(c, pal::white);
    cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_WINDING);
    // Collects the things standing on the lawn, as they look in frame 1, in a layer of their own.
    // The layer serves as a stencil, so its colours never reach the picture.
    cairo_push_group(c.cr);
    drain(c, 1);
    letterbox(c, 1);
    box(c, 172, 620, 16, 86, 4, pal::wood);
    tree(c, 1);
    cairo_pop_group_to_source(c.cr);
    cairo_save(c.cr);
    // Removes the white wherever the stencil is opaque. The operator is set between a save and a
    // restore, so later shapes paint normally, and the rim and sparkles come afterwards so that
    // they are not cut.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    rrect(c, -10, kGround - 6, 532, 12, 6);
    fill_only(c, gold);
    Dice dice{11};
    for (int i = 0; i < 26; ++i) {
        const double x = 12 + dice.next() * 450, y = 420 + dice.next() * 330;
        const bool onPath = x > 226 && x < 410 &&
                            std::abs(x - 316 - (y - kGround) * 0.12) < 24 + (y - kGround) * 0.2;
        // The boxes round the drain and the letterbox with its post, each with a small margin.
        // They repeat coordinates from drain, letterbox and background, so they have to move along
        // with those.
        const bool onThings =
            (x > 118 && x < 296 && y < 490) || (x > 134 && x < 228 && y > 552 && y < 712);
        if (onPath || onThings) continue;
        const double r = 8 + dice.next() * 8;
        // The larger gold sparkle underneath leaves a gold edge round the white one.
        sparkle(c, x, y, r + 3, gold);
        sparkle(c, x, y, r, pal::white);
    }
}

}  // namespace

RoomArt make_garden() {
    RoomArt r;
    r.name = "Garden";
    r.background = background;
    // The 25 matches the count that drain gives to phase, and 1030 by 965 is five by five cells of
    // 206 by 193. Changing the length of an animation means changing both places.
    ObjectArt drainArt{"drain",
                       "Drain",
                       "Longkang",
                       "水沟",
                       drain,
                       std::nullopt,
                       Sheet{"drain_animated.png", 206, 193, 25, 1030, 965, {186.5, 415}},
                       {},
                       true,
                       {}};
    // Its drawing function is empty because the lawn is already in the background; the glow comes
    // from the room's overlay.
    ObjectArt grassArt{"grass",      "Grass",      "Rumput",   "草", [](const Ctx&, int) {},
                       std::nullopt, std::nullopt, grass_icon, true, {}};
    ObjectArt flowersArt{"flowers",
                         "Flowers",
                         "Bunga",
                         "花",
                         flowers,
                         Still{"normalFlowers.png", {84, 482, 213, 196.5}},
                         Sheet{"flowers_animated.png", 213, 196.5, 19, 1065, 786, {95.5, 458.5}},
                         {},
                         false,
                         {}};
    // Draws nothing itself, as the house is supplied by the pattern below in both schemes. The
    // icon uses the second.
    ObjectArt houseArt{"house",
                       "House",
                       "Rumah",
                       "房子",
                       [](const Ctx&, int) {},
                       std::nullopt,
                       std::nullopt,
                       [](const Ctx& c) { house(c, 2); },
                       false,
                       {}};
    ObjectArt letterboxArt{"letterbox",
                           "Letterbox",
                           "Peti Surat",
                           "信箱",
                           letterbox,
                           std::nullopt,
                           Sheet{"letterbox_animated.png", 121.5, 97.5, 30, 607.5, 585, {182, 592}},
                           [](const Ctx& c) {
                               // The animation leaves out the post, which is part of the
                               // background, so the icon adds a shorter one from the box's lower
                               // edge at 624.
                               letterbox(c, 1);
                               box(c, 172, 624, 16, 50, 4, pal::wood);
                           },
                           true,
                           {}};
    ObjectArt treeArt{"tree",
                      "Tree",
                      "Pokok",
                      "树",
                      tree,
                      std::nullopt,
                      Sheet{"tree_animated.png", 288, 382, 15, 1440, 1146, {98.5, 232}},
                      {},
                      true,
                      {}};
    r.objects = {drainArt, grassArt, flowersArt, houseArt, letterboxArt, treeArt};
    r.pattern = Pattern{"house_pattern", 2, {289, 208, 397, 399}, house};
    r.overlay = Overlay{"overlay_grass.png", {256, 384, 768, 768}, lawn_overlay, 2};
    return r;
}

}  // namespace room_art
