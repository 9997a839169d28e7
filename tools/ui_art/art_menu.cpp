// The menu's background, its drifting clouds, its small buttons and the info pop-up.
#include <cmath>
#include <numbers>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

// Positions and radii scale with s, but the outline stays 3 wide. At scale 1 the puffs reach from
// 90 left to 87 right of cx, and from 54 above to 46 below cy.
void cloud(cairo_t* cr, double cx, double cy, double s) {
    const std::vector<Blob> puffs = {{cx - 60 * s, cy + 8 * s, 30 * s},
                                     {cx - 22 * s, cy - 14 * s, 40 * s},
                                     {cx + 24 * s, cy - 8 * s, 36 * s},
                                     {cx + 60 * s, cy + 10 * s, 27 * s},
                                     {cx, cy + 14 * s, 32 * s}};
    blobUnion(cr, puffs, palette::white, hex(0x9fc4d6), 3.0);
    cairo_save(cr);
    // The same circles, 1.5 smaller, become the clip, so the shade below follows the puffs' lower
    // edge without touching the outline. Save and restore bracket it because a cairo clip can only
    // be narrowed, not widened again.
    for (const auto& p : puffs) circle(cr, p.x, p.y, p.r - 1.5);
    cairo_clip(cr);
    cairo_rectangle(cr, cx - 100 * s, cy + 18 * s, 200 * s, 60 * s);
    fillOnly(cr, hex(0xe3f1f8));
    cairo_restore(cr);
}

// The places are fixed for a 1024 x 250 picture. Each cloud lies wholly inside it and apart from
// its neighbours: the last one, for example, spans about x 876 to 982.
void drawClouds(cairo_t* cr, double, double) {
    cloud(cr, 150, 95, 1.0);
    cloud(cr, 470, 60, 0.7);
    cloud(cr, 720, 130, 1.15);
    cloud(cr, 930, 70, 0.6);
}

// x is the middle of the trunk and groundY the height it stands on; the crown's top is 169 s above
// that. The trunk goes first because the crown, which reaches down to 50 s above the ground, has
// to hide its upper end.
void tree(cairo_t* cr, double x, double groundY, double s) {
    roundedRect(cr, x - 9 * s, groundY - 80 * s, 18 * s, 82 * s, 6 * s);
    fillOutlined(cr, palette::wood);
    const std::vector<Blob> crown = {{x, groundY - 125 * s, 44 * s},
                                     {x - 36 * s, groundY - 95 * s, 32 * s},
                                     {x + 36 * s, groundY - 98 * s, 33 * s},
                                     {x - 10 * s, groundY - 80 * s, 30 * s}};
    blobUnion(cr, crown, palette::leaf, palette::outline, kOutline);
    cairo_save(cr);
    for (const auto& b : crown) circle(cr, b.x, b.y, b.r - 2);
    cairo_clip(cr);
    // This circle reaches past the crown's right edge, 85 s against 69 s from x, and relies on the
    // clip to be cut to the crown's shape.
    circle(cr, x + 30 * s, groundY - 60 * s, 55 * s);
    fillOnly(cr, palette::moss, 0.8);
    circle(cr, x - 14 * s, groundY - 140 * s, 14 * s);
    fillOnly(cr, lighter(palette::leaf, 0.35));
    cairo_restore(cr);
    for (int i = 0; i < 3; ++i) {
        // The remainder lowers the middle fruit by 20 s, so the three do not stand in a row.
        circle(cr, x - 22 * s + i * 22 * s, groundY - 108 * s + (i % 2) * 20 * s, 5 * s);
        fillOutlined(cr, palette::tomato, 2.0);
    }
}

// The size is fixed, about 10.5 from the centre to a petal's tip. Neighbouring petals are 7 apart
// with a radius of 4.5, so they overlap, and all five go into one path that is painted at once.
void flower(cairo_t* cr, double x, double y, Rgb petals) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * std::numbers::pi / 5;
        circle(cr, x + 6 * std::cos(a), y + 6 * std::sin(a), 4.5);
    }
    fillOutlined(cr, petals, 2.0);
    circle(cr, x, y, 3.5);
    fillOutlined(cr, palette::sunflower, 1.5);
}

// cx is the middle of the front. The walls and the door run on 20 below groundY, so the foot of
// the house is at groundY + 20; drawMainMenu starts the garden path at that height.
void house(cairo_t* cr, double cx, double groundY) {
    const double wallW = 250, wallH = 170, wallTop = groundY - wallH;
    // Chimney first so the roof overlaps it.
    roundedRect(cr, cx + 55, wallTop - 105, 30, 70, 4);
    fillOutlined(cr, palette::tomato);
    roundedRect(cr, cx - wallW / 2, wallTop, wallW, wallH + 20, 6);
    fillOutlined(cr, palette::cream);
    cairo_rectangle(cr, cx + wallW / 2 - 40, wallTop + 2, 38, wallH + 16);
    fillOnly(cr, palette::peach, 0.7);
    // Roof.
    cairo_new_path(cr);
    // The eaves stand 30 out from the walls and 12 below their top, and the ridge is 110 above it.
    // That makes the roof 122 high and 155 wide on each side, the figures the tile rows use again.
    cairo_move_to(cr, cx - wallW / 2 - 30, wallTop + 12);
    cairo_line_to(cr, cx, wallTop - 110);
    cairo_line_to(cr, cx + wallW / 2 + 30, wallTop + 12);
    cairo_close_path(cr);
    fillOutlined(cr, palette::tomato);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, wallTop - 104);
    cairo_line_to(cr, cx + wallW / 2 + 24, wallTop + 8);
    cairo_line_to(cr, cx + 20, wallTop + 8);
    cairo_close_path(cr);
    fillOnly(cr, darker(palette::tomato, 0.15));
    for (int row = 1; row <= 3; ++row) {
        const double y = wallTop - 110 + row * 30;
        // Similar triangles give the roof's half width at this height: row 1 is 30 below the
        // ridge, so 30 * 155 / 122 is about 38. Stopping 8 short of that keeps the line off the
        // sloping edge. A change to the roof's shape must be repeated here.
        const double half = (y - (wallTop - 110)) * (wallW / 2 + 30) / 122;
        cairo_move_to(cr, cx - half + 8, y);
        cairo_line_to(cr, cx + half - 8, y);
    }
    setColor(cr, darker(palette::tomato, 0.35), 0.6);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Round attic window.
    circle(cr, cx, wallTop - 36, 17);
    fillOutlined(cr, palette::sky);
    cairo_move_to(cr, cx - 17, wallTop - 36);
    cairo_line_to(cr, cx + 17, wallTop - 36);
    cairo_move_to(cr, cx, wallTop - 53);
    cairo_line_to(cr, cx, wallTop - 19);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Two windows with curtains and flower boxes.
    for (int side = -1; side <= 1; side += 2) {
        // wx is the window's left edge; its middle is 72 to either side of cx.
        const double wx = cx + side * 72 - 30, wy = wallTop + 34;
        roundedRect(cr, wx, wy, 60, 54, 6);
        fillOutlined(cr, palette::sky);
        cairo_rectangle(cr, wx + 4, wy + 4, 14, 46);
        cairo_rectangle(cr, wx + 42, wy + 4, 14, 46);
        fillOnly(cr, palette::sunflower, 0.9);
        cairo_move_to(cr, wx + 30, wy);
        cairo_line_to(cr, wx + 30, wy + 54);
        setColor(cr, palette::outline);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // The box covers the window's lowest 2 units and stands out 5 on each side. It has to
        // follow the window, and the flowers have to follow the box.
        roundedRect(cr, wx - 5, wy + 52, 70, 12, 4);
        fillOutlined(cr, palette::wood, 3.0);
        for (int f = 0; f < 4; ++f)
            flower(cr, wx + 6 + f * 16, wy + 50, f % 2 ? palette::lilac : palette::tomato);
    }
    // Door.
    roundedRect(cr, cx - 24, groundY - 80, 48, 100, 22);
    fillOutlined(cr, palette::wood);
    roundedRect(cr, cx - 15, groundY - 68, 30, 30, 12);
    fillOnly(cr, lighter(palette::wood, 0.25));
    circle(cr, cx + 13, groundY - 25, 3.5);
    fillOutlined(cr, palette::sunflower, 2.0);
}

// Later shapes cover earlier ones, so the order runs from far to near: sky, sun, hills, lawn,
// trees, house, path, fence, flowers. Most places are literal numbers for 1024 x 768, and the hill
// curves end at x 1024, so another size needs new numbers and not just another w and h.
void drawMainMenu(cairo_t* cr, double w, double h) {
    setColor(cr, palette::sky);
    cairo_paint(cr);
    // Sun in the top left, away from the info button.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        // Twelve rays, 30 degrees apart, run from 58 to 76 out from the centre, which leaves a gap
        // of 14 around the disc.
        cairo_move_to(cr, 86 + 58 * std::cos(a), 78 + 58 * std::sin(a));
        cairo_line_to(cr, 86 + 76 * std::cos(a), 78 + 76 * std::sin(a));
    }
    setColor(cr, palette::sunflower);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    circle(cr, 86, 78, 44);
    fillOutlined(cr, palette::sunflower);
    circle(cr, 78, 70, 28);
    fillOnly(cr, lighter(palette::sunflower, 0.35));
    // Far hills, then the near lawn in the colour behind all scenes.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 300);
    cairo_curve_to(cr, 160, 220, 300, 250, 420, 285);
    cairo_curve_to(cr, 560, 230, 760, 215, 1024, 275);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, lighter(palette::menuGreen, 0.3));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 340);
    cairo_curve_to(cr, 250, 300, 700, 305, 1024, 330);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    fillOutlined(cr, palette::menuGreen);
    tree(cr, 200, 345, 0.85);
    tree(cr, 690, 340, 1.0);
    // The walls and door end at y 385 here. The path's top edge, x 425 to 465 at y 385, and the
    // gap in the fence are set by hand to match, so move all three together.
    house(cr, 445, 365);
    // Path from the door down towards the room cards.
    cairo_new_path(cr);
    cairo_move_to(cr, 425, 385);
    // The path ends 5 below the picture, which puts its lower outline out of view.
    cairo_curve_to(cr, 410, 500, 380, 640, 330, h + 5);
    cairo_line_to(cr, 600, h + 5);
    cairo_curve_to(cr, 540, 640, 480, 500, 465, 385);
    cairo_close_path(cr);
    fillOutlined(cr, palette::honey);
    // Fence along the lawn.
    for (double x = 0; x < w; x += 34) {
        // Leaves the gate open: the posts at 408, 442 and 476 are dropped, while 374 and 510 stay.
        // The rails below break off at 400 and 496 for the same gap.
        if (x > 400 && x < 490) continue;
        roundedRect(cr, x + 6, 330 + std::sin(x / 160) * 3, 16, 56, 6);
        fillOutlined(cr, palette::cream, 3.0);
    }
    cairo_rectangle(cr, 0, 350, 400, 10);
    cairo_rectangle(cr, 496, 348, 528, 10);
    fillOutlined(cr, palette::cream, 3.0);
    // Grass tufts and flowers on the lawn below.
    Dice dice(3);
    for (int i = 0; i < 46; ++i) {
        // Both numbers are drawn before the test below, so a skipped spot uses up as many as a
        // kept one, and changing the test does not move the other plants.
        const double x = dice.between(10, w - 10), y = dice.between(400, h - 10);
        // Keeps the strip with the path clear. Skipped spots are not replaced, so fewer than 46
        // plants may appear.
        if (x > 330 && x < 620 && y > 400) continue;
        if (i % 3 == 0) {
            const Rgb colors[] = {palette::tomato, palette::lilac, palette::sunflower,
                                  palette::white};
            // Only multiples of 3 get here, yet each colour has its turn: i = 0, 3, 6, 9 picks
            // entries 0, 3, 2, 1.
            flower(cr, x, y, colors[i % 4]);
        } else {
            cairo_move_to(cr, x - 6, y);
            cairo_line_to(cr, x - 2, y - 10);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 1, y - 13);
            cairo_move_to(cr, x + 6, y);
            cairo_line_to(cr, x + 4, y - 9);
            setColor(cr, palette::moss);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    }
}

void drawInfoButton(cairo_t* cr, double w, double h) {
    roundButton(cr, w / 2, h / 2 - 2, 20, mix(palette::teal, palette::outline, 0.1));
    circle(cr, w / 2, h / 2 - 12, 3.4);
    fillOnly(cr, palette::white);
    roundedRect(cr, w / 2 - 3.2, h / 2 - 6, 6.4, 16, 3.2);
    fillOnly(cr, palette::white);
}

void drawFacebookButton(cairo_t* cr, double w, double h) {
    roundButton(cr, w / 2, h / 2 - 2, 20, palette::shareBlue);
    // A plain white lower-case "f" made of two rounded bars and a hook.
    const double x = w / 2 + 1, y = h / 2 - 2;
    cairo_new_path(cr);
    cairo_move_to(cr, x - 2, y + 13);
    cairo_line_to(cr, x - 2, y - 5);
    cairo_curve_to(cr, x - 2, y - 12, x + 2, y - 14, x + 8, y - 13);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_move_to(cr, x - 8, y - 2);
    cairo_line_to(cr, x + 6, y - 2);
    // The crossbar is thinner than the stem, so it needs a stroke of its own; the white set above
    // still holds.
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
}

void drawQuizButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 2.5, 2.5, w - 5, h - 7, palette::tomato);
    for (int side = -1; side <= 1; side += 2) {
        // side mirrors both the place and the tilt, so the stars sit 30 in from either end.
        star(cr, w / 2 + side * (w / 2 - 30), (h - 7) / 2, 12, 5.5, 5, side * 0.15);
        fillOutlined(cr, palette::sunflower, 2.5);
    }
}

void drawQuizButtonLocked(cairo_t* cr, double w, double h) {
    drawQuizButton(cr, w, h);
    // This comes between button and padlock so that only the button is dulled and the padlock
    // keeps its colours. The padlock then sits where the right star is, 30 in from the edge.
    desaturateAndDarken(cr, 0.7);
    padlock(cr, w - 30, (h - 7) / 2, 36);
}

void drawOtherApps(cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 10, w - 6, h - 22, hex(0xfde9b6));
    for (int side = -1; side <= 1; side += 2) {
        circle(cr, w / 2 + side * (w / 2 - 28), h / 2 - 3, 9);
        fillOutlined(cr, side < 0 ? palette::tomato : palette::teal, 2.5);
    }
}

}  // namespace

void addMenuPictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({"Menu/Mainmenu.png", 1024, 768, true, drawMainMenu});
    jobs.push_back({"Menu/clouds_single.png", 1024, 250, true, drawClouds});
    addButtonPair(jobs, "Menu/info_button.png", "Menu/info_button_click.png", 50, 50, true,
                  drawInfoButton);
    jobs.push_back({"Menu/facebook_button.png", 50, 50, true, drawFacebookButton});
    addButtonPair(jobs, "Menu/quiz_button.png", "Menu/quiz_button_click.png", 244.5, 78.5, true,
                  drawQuizButton);
    // Same size as the open quiz button, so it can take that button's place; it has no pressed
    // picture.
    jobs.push_back({"Menu/quiz_button_lock.png", 244.5, 78.5, true, drawQuizButtonLocked});
    jobs.push_back({"Menu/pop_up.png", 477.33, 333.33, true, drawPanel});
    addButtonPair(jobs, "Menu/close_button.png", "Menu/close_button_click.png", 50, 50, true,
                  drawCloseButton);
    addButtonPair(jobs, "Menu/otherapps.png", "Menu/otherapps_click.png", 296.75, 100, true,
                  drawOtherApps);
}

}  // namespace ui_art
