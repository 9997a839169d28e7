// The sharing screen's status bubble and the congratulations pop-up.
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

// Each letter is drawn by itself, so it can be moved and turned alone; the text must stay plain
// one-byte characters, because the loop cuts it byte by byte.
void drawHeading(cairo_t* cr, double w, double h) {
    const char* text = "Congratulations!";
    const double size = 46;
    const double full = textWidth(cr, text, size);
    // The text only ever shrinks, keeping 36 units free at each side. At w = 380 there are 308
    // units: a text 385 wide gets scale 0.8, a text 200 wide stays at 1.
    const double scale = std::min(1.0, (w - 72) / full);
    const std::size_t n = std::strlen(text);
    double x = (w - full * scale) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const char letter[2] = {text[i], 0};
        const double lw = textWidth(cr, letter, size) * scale;
        // Letters ride on a gentle arch.
        const double t = (x + lw / 2 - w / 2) / (w / 2);
        // t is 0 in the middle and nears -1 and 1 at the edges. Since y grows downwards, the
        // square lowers the ends: at h = 95 the middle sits at 53.5 and t = 0.8 at 59.9.
        const double cy = h / 2 + 6 + 10 * t * t;
        cairo_save(cr);
        cairo_translate(cr, x + lw / 2, cy);
        cairo_rotate(cr, t * 0.22);
        cairo_scale(cr, scale, scale);
        centredText(cr, letter, 0, 0, size, palette::sunflower, 6.5, palette::outline);
        cairo_restore(cr);
        x += lw;
    }
    const struct {
        double x, y, r;
        Rgb c;
    } stars[] = {{19, 56, 14, palette::sunflower},
                 {w - 19, 56, 14, palette::sunflower},
                 {40, 18, 9, palette::tomato},
                 {w - 40, 18, 9, palette::teal},
                 {w / 2, 10, 7, palette::lilac}};
    for (const auto& s : stars) {
        star(cr, s.x, s.y, s.r, s.r * 0.45, 5, 0.1);
        fillOutlined(cr, s.c, 3.0);
    }
}

void drawShareButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 2.5, 2.5, w - 5, h - 7, palette::shareBlue);
    // The centre of the pill's face without its lip: at h = 70 the face is about 58 tall from 2.5,
    // so its middle is near 31.5.
    const double cx = 30, cy = (h - 7) / 2;
    roundedRect(cr, cx - 12, cy - 10, 24, 18, 7);
    fillOutlined(cr, palette::white, 2.5);
    // The tail is left open on purpose: filling closes it, but the stroke follows just the two
    // slanted sides, so no line crosses its mouth.
    cairo_move_to(cr, cx - 5, cy + 7);
    cairo_line_to(cr, cx - 8, cy + 14);
    cairo_line_to(cr, cx + 1, cy + 7);
    fillOutlined(cr, palette::white, 2.0);
    roundedRect(cr, cx - 11, cy - 9, 22, 15.5, 6);
    fillOnly(cr, palette::white);
    circle(cr, cx, cy - 1, 4);
    fillOnly(cr, palette::tomato);
}

void drawStatusBubble(cairo_t* cr, double w, double h) {
    const Rgb body = mix(palette::teal, palette::outline, 0.3);
    const double bottom = h - 34;  // the box ends here; the tail reaches below it
    const std::function<void(double)> box = [&](double inset) {
        roundedRect(cr, 3 + inset, 3 + inset, w - 6 - 2 * inset, bottom - 3 - 2 * inset,
                    36 - inset);
    };
    const std::function<void(double)> tail = [&](double inset) {
        // The inner tail is the outer one shrunk about its middle, so the rim keeps its width.
        const double px[] = {66, 54, 122}, py[] = {bottom - 20, h - 4, bottom - 20};
        const double mx = (px[0] + px[1] + px[2]) / 3, my = (py[0] + py[1] + py[2]) / 3;
        // Any positive inset gives the same 0.6, so changing the 9 below alters the box's rim but
        // not the tail's.
        const double k = inset > 0 ? 0.6 : 1.0;
        cairo_new_sub_path(cr);
        for (int i = 0; i < 3; ++i) cairo_line_to(cr, mx + (px[i] - mx) * k, my + (py[i] - my) * k);
        cairo_close_path(cr);
    };
    // The outline is stroked twice as wide first, so box and tail share one outer edge.
    cairo_new_path(cr);
    box(0);
    tail(0);
    setColor(cr, palette::outline);
    // The inner half of this stroke, with the lines crossing where box and tail meet, is hidden by
    // the cream fills that follow.
    cairo_set_line_width(cr, 2 * kOutline);
    cairo_stroke_preserve(cr);
    cairo_new_path(cr);
    // Box and tail are filled one by one: together their windings would cancel out.
    for (auto* part : {&box, &tail}) {
        (*part)(0);
        fillOnly(cr, palette::cream);
    }
    // This needs its own loop after both cream fills, or the cream tail would cover the coloured
    // box. At h = 160 the inner tail starts near y = 113 and the inner box ends at 117, so the
    // colours join.
    for (auto* part : {&box, &tail}) {
        (*part)(9);
        fillOnly(cr, body);
    }
    roundedRect(cr, 28, 18, w - 56, 26, 13);
    fillOnly(cr, lighter(body, 0.1));
}

}  // namespace

void addSharePictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({"SharePopup/pop_upbg.png", 520, 380, true, drawPanel});
    addButtonPair(jobs, "SharePopup/close_button.png", "SharePopup/close_button_click.png", 50, 50,
                  true, drawCloseButton);
    jobs.push_back({"SharePopup/congratulations.png", 380, 95, true, drawHeading});
    addButtonPair(jobs, "SharePopup/shareFacebook.png", "SharePopup/shareFacebook_click.png", 260,
                  70, true, drawShareButton);
    jobs.push_back({"SharePopup/statusBackground.png", 720, 160, true, drawStatusBubble});
}

}  // namespace ui_art
