// The parental gate, the parent area and its way in from the info pop-up.
#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

void drawGrownUpButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 2.5, 3, w - 5, h - 6, hex(0xfde9b6));
}

// A digit key of the gate's keypad: a cream tile for a dark digit.
void drawGateKey(cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 3, w - 6, h - 6, palette::cream, 18);
}

// The radius is half the track's height, so the ends are half circles. At 96 x 48 it is 21, and
// their centres lie at x 24 and 72.
void toggleTrack(cairo_t* cr, double w, double h, Rgb fill) {
    const double r = (h - 6) / 2;
    roundedRect(cr, 3, 3, w - 6, h - 6, r);
    fillOutlined(cr, fill);
    // Starts 0.6 r in from each side, which keeps the shade inside the round ends; at height 48 it
    // covers y 29 to 37.4.
    roundedRect(cr, 3 + r * 0.6, 3 + (h - 6) * 0.62, w - 6 - r * 1.2, (h - 6) * 0.2, r * 0.1);
    fillOnly(cr, darker(fill, 0.15), 0.7);
}

// The radius is the track's less 4, so 17 at height 48. The rim is even only when cx is the centre
// of a track end, which is why the callers pass h / 2 or w - h / 2.
void toggleKnob(cairo_t* cr, double cx, double h) {
    const double r = (h - 6) / 2 - 4;
    circle(cr, cx, h / 2, r);
    fillOutlined(cr, palette::white, 3.0);
    circle(cr, cx - r * 0.3, h / 2 - r * 0.35, r * 0.22);
    fillOnly(cr, palette::cream);
}

// On: a teal track with a tick, the knob to the right.
void drawToggleOn(cairo_t* cr, double w, double h) {
    toggleTrack(cr, w, h, palette::teal);
    // The tick's x values are fixed and end at 38; the knob of a 96-wide picture begins at 55, so
    // the two stay apart.
    cairo_move_to(cr, 18, h / 2);
    cairo_line_to(cr, 25, h / 2 + 7);
    cairo_line_to(cr, 38, h / 2 - 8);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    toggleKnob(cr, w - h / 2, h);
}

// Off: a grey track, the knob to the left.
void drawToggleOff(cairo_t* cr, double w, double h) {
    toggleTrack(cr, w, h, mix(palette::cream, palette::outline, 0.35));
    circle(cr, w - 26, h / 2, 8);
    setColor(cr, palette::white, 0.9);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    toggleKnob(cr, h / 2, h);
}

void drawResetButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 3, w - 6, h - 6, palette::tomato);
}

void drawKeepButton(cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 3, w - 6, h - 6, palette::moss);
}

}  // namespace

void addGrownUpPictures(std::vector<PictureJob>& jobs) {
    addButtonPair(jobs, "Menu/grownup_button.png", "Menu/grownup_button_click.png", 144, 44, true,
                  drawGrownUpButton);
    jobs.push_back({"Menu/grownup_panel.png", 560, 420, true, drawPanel});
    addButtonPair(jobs, "Menu/gate_key.png", "Menu/gate_key_click.png", 80, 80, true, drawGateKey);
    // The on and off pictures share one size, so the track keeps its place when one replaces the
    // other and the knob changes ends.
    addButtonPair(jobs, "Menu/toggle_on.png", "Menu/toggle_on_click.png", 96, 48, true,
                  drawToggleOn);
    addButtonPair(jobs, "Menu/toggle_off.png", "Menu/toggle_off_click.png", 96, 48, true,
                  drawToggleOff);
    addButtonPair(jobs, "Menu/reset_button.png", "Menu/reset_button_click.png", 200, 60, true,
                  drawResetButton);
    addButtonPair(jobs, "Menu/keep_button.png", "Menu/keep_button_click.png", 200, 60, true,
                  drawKeepButton);
}

}  // namespace ui_art
