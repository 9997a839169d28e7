// The first-run veils with their soft spotlights, the pointing arrows and the glowing ring.
#include <cmath>
#include <numbers>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

constexpr double kVeilAlpha = 0.55;

struct Spot {
    double x, y, w, h;  // the lit rectangle, rounded
    double clearness;   // 1 = fully clear, less = only lighter
};

// A dark veil with soft-edged lighter holes over what the tutorial points at.
void drawVeil(cairo_t* cr, double w, double h, const std::vector<Spot>& spots) {
    setColor(cr, hex(0x000000), kVeilAlpha);
    cairo_paint(cr);
    for (const auto& s : spots) {
        cairo_save(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        softShape(cr, 14, palette::white, s.clearness,
                  [&](cairo_t* c) { roundedRect(c, s.x, s.y, s.w, s.h, std::min(s.w, s.h) / 2); });
        cairo_restore(cr);
    }
    (void)w;
    (void)h;
}

void drawMenuVeil(cairo_t* cr, double w, double h) {
    // The first room card and the info button.
    drawVeil(cr, w, h, {{8, 392, 190, 360, 0.85}, {938, 6, 70, 70, 0.9}});
}

void drawSceneVeil(cairo_t* cr, double w, double h) {
    // The menu button, the language button and the first object button.
    drawVeil(cr, w, h, {{800, 0, 180, 72, 0.9}, {548, 4, 194, 76, 0.9}, {590, 105, 120, 120, 0.6}});
}

void drawArrow(cairo_t* cr, double angleDegrees) {
    // Pointing along the angle (0 = right, 90 = down), centred in the 150 x 150 picture.
    const double a = angleDegrees * std::numbers::pi / 180;
    const double reach = 60;
    fatArrow(cr, 75 - reach * std::cos(a), 75 - reach * std::sin(a), 75 + reach * std::cos(a),
             75 + reach * std::sin(a), palette::sunflower);
}

void drawRing(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, r = w / 2 - 13;
    softShape(cr, 6, palette::sunflower, 0.9, [&](cairo_t* c) {
        circle(c, cx, cy, r + 9);
        circle(c, cx, cy, r - 9);
        cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
    });
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    for (double width : {9.0 + 2 * kOutline, 9.0}) {
        circle(cr, cx, cy, r);
        setColor(cr, width > 9.0 ? palette::outline : palette::sunflower);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, std::numbers::pi * 1.05, std::numbers::pi * 1.4);
    setColor(cr, palette::white, 0.85);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = std::numbers::pi * (0.25 + i * 0.5);
        star(cr, cx + (r + 2) * std::cos(a), cy + (r + 2) * std::sin(a), 9, 3.5, 4);
        fillOutlined(cr, palette::white, 2.0);
    }
}

}  // namespace

void addTutorialPictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({"Menu/Mainmenu_tutorial.png", 1024, 768, true, drawMenuVeil});
    jobs.push_back({"Menu/Scene_tutorial.png", 1024, 768, true, drawSceneVeil});
    // From (250, 280) down and left to the first room card.
    jobs.push_back({"Menu/arrow.png", 150, 150, true,
                    [](cairo_t* cr, double, double) { drawArrow(cr, 120); }});
    // From (500, 130) up and right to the language button at (645, 41).
    jobs.push_back({"Menu/arrow2.png", 150, 150, true,
                    [](cairo_t* cr, double, double) { drawArrow(cr, -31); }});
    // From (640, 380) up and right into the grid of object buttons.
    jobs.push_back({"Menu/arrow3.png", 150, 150, true,
                    [](cairo_t* cr, double, double) { drawArrow(cr, -55); }});
    // Shown at 150 and at 171.4 points; made one pixel roomier than the larger size.
    jobs.push_back({"Menu/circle.png", 171, 171, true, drawRing});
}

}  // namespace ui_art
