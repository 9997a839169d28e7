// The book every room and the quiz share, the top buttons, and the maker's and app's marks.
#include <cmath>
#include <numbers>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

void drawBinder(cairo_t* cr, double w, double h) {
    const Rgb spine = hex(0xa5623c);
    // The spine overshoots the canvas by 30 units at both ends. At w = 61 its corner radius is
    // 21.5, so the rounded ends lie wholly outside and the picture shows straight sides running
    // off the top and bottom.
    roundedRect(cr, 9, -30, w - 18, h + 60, (w - 18) / 2);
    fillOutlined(cr, spine);
    roundedRect(cr, 15, -30, 10, h + 60, 5);
    fillOnly(cr, lighter(spine, 0.25));
    roundedRect(cr, w - 22, -30, 8, h + 60, 4);
    fillOnly(cr, darker(spine, 0.2));
    const int rings = 8;
    for (int i = 0; i < rings; ++i) {
        // Each ring sits in the middle of its own equal band: at h = 768 a band is 96 high, so the
        // first centre is 48 and the last 720.
        const double cy = h * (i + 0.5) / rings;
        circle(cr, 18, cy, 3.2);
        circle(cr, w - 18, cy, 3.2);
        fillOnly(cr, darker(spine, 0.55));
        roundedRect(cr, 4, cy - 7, w - 8, 14, 7);
        setColor(cr, palette::outline);
        // The ring is a hollow loop made of two strokes on the same path. The dark one is 11 wide
        // and the metal one 5, which leaves 3 units of outline on either side. The path is built
        // twice because cairo_stroke clears it.
        cairo_set_line_width(cr, 5 + 2 * 3.0);
        cairo_stroke(cr);
        roundedRect(cr, 4, cy - 7, w - 8, 14, 7);
        setColor(cr, hex(0xd8d2c8));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 12, cy - 7);
        cairo_line_to(cr, w - 12, cy - 7);
        setColor(cr, palette::white, 0.9);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
}

// A page lying right of the spine: gutter shade on the left, page edges on the right.
void drawPage(cairo_t* cr, double x, double y, double w, double h, bool spineOnLeft,
              std::uint32_t seed) {
    paperSheet(cr, x, y, w, h, 0, seed);
    const double gutterX = spineOnLeft ? x : x + w;
    // The shade is 60 wide and centred on the gutter, so half of it would fall beyond the page.
    // The clip keeps the inner half, and the restore lifts the clip again before the margin line
    // is drawn.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    softShape(cr, 14, hex(0xc9b79a), 0.35,
              [&](cairo_t* c) { cairo_rectangle(c, gutterX - 30, y - 40, 60, h + 80); });
    cairo_restore(cr);
    const double marginX = spineOnLeft ? x + 58 : x + w - 58;
    cairo_move_to(cr, marginX, y);
    cairo_line_to(cr, marginX, y + h);
    setColor(cr, palette::tomato, 0.28);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A few page edges along the outer side.
    const double edgeX = spineOnLeft ? x + w : x;
    // The lines step inwards from the outer side, 3 units apart: a page from 0 to 512 with its
    // spine on the left gets them at 509, 506 and 503.
    for (int i = 1; i <= 3; ++i) {
        const double ex = spineOnLeft ? edgeX - i * 3.0 : edgeX + i * 3.0;
        cairo_move_to(cr, ex, y + 6);
        cairo_line_to(cr, ex, y + h - 6);
        setColor(cr, hex(0xd9c8ab), 0.8);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
}

// The page fills the whole canvas, so its gutter is at x = 0, where the picture meets the spine.
void drawRightPage(cairo_t* cr, double w, double h) {
    drawPage(cr, 0, 0, w, h, true, 7);
}

// Paints from back to front: green ground, cover, darker inner cover, then the two pages. At w =
// 1024 the pages run from 24 to 512 and from 512 to 1000, so their gutter shades meet in the
// middle.
void drawQuizPage(cairo_t* cr, double w, double h) {
    setColor(cr, palette::menuGreen);
    cairo_paint(cr);
    const Rgb cover = hex(0xa5623c);
    roundedRect(cr, 8, 6, w - 16, h - 12, 22);
    fillOutlined(cr, cover);
    roundedRect(cr, 16, 14, w - 32, h - 28, 16);
    fillOnly(cr, darker(cover, 0.15));
    const double mid = w / 2;
    drawPage(cr, 24, 20, mid - 24, h - 40, false, 11);
    drawPage(cr, mid, 20, mid - 24, h - 40, true, 12);
    // One outline goes round both pages together, and it comes last because the pages would paint
    // over its inner half.
    roundedRect(cr, 24, 20, w - 48, h - 40, 4);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, kOutline);
    cairo_stroke(cr);
}

void drawMenuButton(cairo_t* cr, double w, double h) {
    const Rgb face = mix(palette::teal, palette::outline, 0.18);
    // The pill leaves 2.5 units free at the top and sides but 4.5 at the bottom.
    pillButton(cr, 2.5, 2.5, w - 5, h - 7, face);
    houseIcon(cr, 27, (h - 7) / 2 - 1, 26, palette::cream, palette::tomato);
}

void drawLanguageButton(cairo_t* cr, double w, double h) {
    const Rgb face = mix(palette::lilac, palette::outline, 0.25);
    pillButton(cr, 2.5, 2.5, w - 5, h - 7, face);
    // A small speech bubble at the left end.
    const double cx = 28, cy = (h - 7) / 2 - 1;
    roundedRect(cr, cx - 13, cy - 11, 26, 19, 8);
    fillOutlined(cr, palette::cream, 2.5);
    // The tail is filled after the bubble so that its cream covers the bubble's lower outline
    // where they join. The plain fill that follows stops at cy + 6.5, just above the tail's top
    // corners at cy + 7, and cleans away outline left inside the bubble.
    cairo_move_to(cr, cx - 6, cy + 7);
    cairo_line_to(cr, cx - 9, cy + 14);
    cairo_line_to(cr, cx + 1, cy + 7);
    fillOutlined(cr, palette::cream, 2.0);
    roundedRect(cr, cx - 12, cy - 10, 24, 16.5, 7);
    fillOnly(cr, palette::cream);
    for (int i = -1; i <= 1; ++i) circle(cr, cx + i * 6.5, cy - 2, 2.1);
    fillOnly(cr, palette::tomato);
}

void drawLogo(cairo_t* cr, double w, double h) {
    const char* letters[] = {"Q", "u", "o", "r", "v", "i", "x"};
    const Rgb colors[] = {palette::tomato, palette::sunflower, palette::teal,     palette::lilac,
                          palette::leaf,   palette::tomato,    palette::sunflower};
    const double size = 54;
    double total = 0;
    double widths[7];
    // Widths are measured at full size, with 1 unit of spacing per letter, before anything is
    // drawn, because both the scale and the starting x depend on the total. The literal 7 must
    // match the lengths of all three arrays.
    for (int i = 0; i < 7; ++i) total += widths[i] = textWidth(cr, letters[i], size) + 1;
    // Shrinks the word to leave at least 17 units on each side, but never enlarges it. With a
    // total of 300 and w = 278.57 the scale is about 0.815 and x starts at 17.
    const double scale = std::min(1.0, (w - 34) / total);
    double x = (w - total * scale) / 2;
    for (int i = 0; i < 7; ++i) {
        const double cx = x + widths[i] * scale / 2;
        const double cy = h / 2 + (i % 2 == 0 ? -2.5 : 3.0);
        cairo_save(cr);
        // Moving the origin to the letter's centre makes it tilt and shrink about itself. The save
        // and restore around each letter stop these transforms from piling up on the next one.
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, (i % 2 == 0 ? -1 : 1) * 0.09);
        cairo_scale(cr, scale, scale);
        // The passes go from the widest border to none, so each leaves a rim of the one before:
        // dark outside, cream inside it, then the coloured letter.
        centredText(cr, letters[i], 0, 0, size, palette::cream, 7.5, palette::outline);
        centredText(cr, letters[i], 0, 0, size, colors[i], 4.5, palette::cream);
        centredText(cr, letters[i], 0, 0, size, colors[i]);
        cairo_restore(cr);
        x += widths[i] * scale;
    }
    // A twinkle over the "i".
    star(cr, w - 16, 14, 10, 4.5, 4, 0.2);
    fillOutlined(cr, palette::sunflower, 2.5);
}

// The banner lies over the room picture: a pale paper strip with soft brown writing, so it is
// read when looked at but never pulls the eye from the room.
void drawBanner(cairo_t* cr, double w, double h) {
    const Rgb ink = mix(palette::outline, palette::cream, 0.3);
    const Rgb faint = mix(palette::outline, palette::cream, 0.45);
    // The 1-unit inset keeps the 1.5-wide border, half of which lies outside the path, within the
    // canvas.
    roundedRect(cr, 1, 1, w - 2, h - 2, (h - 2) / 2);
    setColor(cr, palette::cream);
    cairo_fill_preserve(cr);
    setColor(cr, mix(palette::outline, palette::cream, 0.7));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A little house in thin lines.
    const double hx = 26, hy = h / 2 + 1;
    cairo_new_path(cr);
    cairo_move_to(cr, hx - 11, hy - 2);
    cairo_line_to(cr, hx, hy - 11);
    cairo_line_to(cr, hx + 11, hy - 2);
    // The walls start at hy - 5 because the roof line passes about hy - 4.9 at that x, so the two
    // strokes meet.
    cairo_move_to(cr, hx - 7.5, hy - 5);
    cairo_line_to(cr, hx - 7.5, hy + 9);
    cairo_line_to(cr, hx + 7.5, hy + 9);
    cairo_line_to(cr, hx + 7.5, hy - 5);
    cairo_move_to(cr, hx - 2.5, hy + 9);
    cairo_line_to(cr, hx - 2.5, hy + 3);
    cairo_line_to(cr, hx + 2.5, hy + 3);
    cairo_line_to(cr, hx + 2.5, hy + 9);
    setColor(cr, ink);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    const char* name = "Lumavoc";
    const double nameX = 46, nameSize = 16;
    // centredText wants a middle, so half the measured width is added to start the name at nameX.
    // The dot and tagline follow from that width: if it were 60, they would start from 116 and
    // 126. Nothing here shrinks to fit, so longer wording needs a smaller size or a wider banner.
    const double nameW = textWidth(cr, name, nameSize, Weight::Regular);
    centredText(cr, name, nameX + nameW / 2, h / 2, nameSize, ink, 0, ink, Weight::Regular);
    circle(cr, nameX + nameW + 10, h / 2 + 1, 1.6);
    fillOnly(cr, faint);
    const char* tagline = "Words in every room";
    const double tagX = nameX + nameW + 20, tagSize = 12;
    const double tagW = textWidth(cr, tagline, tagSize, Weight::Regular);
    centredText(cr, tagline, tagX + tagW / 2, h / 2 + 1, tagSize, faint, 0, faint, Weight::Regular);
}

// One star of a finished room's burst. White inside, so that the app's tint gives each star of
// the burst its own colour; the outline stays dark under any tint.
void drawCelebrationStar(cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2 + 1.5, w / 2 - 3, w / 2 * 0.48, 5, 0.0);
    // Round joins keep the outline from spiking out beyond the star's sharp tips, which have
    // little room to the canvas edge.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    fillOutlined(cr, palette::white, 3.0);
    // A small shine, so the star reads as a sticker rather than a flat shape.
    circle(cr, w * 0.4, h * 0.4, w * 0.06);
    fillOnly(cr, palette::cream);
}

}  // namespace

// Nothing is drawn here; each job carries its drawing function along with the file name and size.
// The drawings mix proportions of w and h with fixed offsets, so changing a size here alters the
// layout as well as the scale.
void addBookPictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({"binder.png", 61, 768, true, drawBinder});
    jobs.push_back({"rightpage.png", 512, 768, true, drawRightPage});
    jobs.push_back({"quiz/quizpage.png", 1024, 768, true, drawQuizPage});
    addButtonPair(jobs, "mainMenuButton.png", "mainMenuButton-Over.png", 185.33, 74.7, true,
                  drawMenuButton);
    addButtonPair(jobs, "changeLanguage.png", "changeLanguage-Over.png", 195.6, 78.8, true,
                  drawLanguageButton);
    jobs.push_back({"quorvixLogo.png", 278.57, 71.43, true, drawLogo});
    jobs.push_back({"houseBanner.png", 300, 40, true, drawBanner});
    jobs.push_back({"celebrationStar.png", 64, 64, true, drawCelebrationStar});
}

}  // namespace ui_art
