// The listening game's pictures: the round button on a finished room's right page and the star
// each object found at the first try earns.
#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

// A sunflower badge with a magnifying glass: "look for it", readable without words.
void drawFindButton(cairo_t* cr, double w, double h) {
    roundButton(cr, w / 2, h / 2, w / 2 - 5, palette::sunflower);
    const double cx = w * 0.44, cy = h * 0.42, r = w * 0.17;
    // The handle first, so that the glass's rim lies over its end.
    cairo_move_to(cr, cx + r * 0.8, cy + r * 0.8);
    cairo_line_to(cr, w * 0.72, h * 0.70);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, w * 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    circle(cr, cx, cy, r);
    fillOutlined(cr, palette::sky, w * 0.05);
    circle(cr, cx - r * 0.35, cy - r * 0.35, r * 0.25);
    fillOnly(cr, palette::white, 0.85);
}

void drawStar(cairo_t* cr, double w, double h) {
    star(cr, w / 2, h / 2 + 2, w / 2 - 5, w / 4 - 2, 5);
    fillOutlined(cr, palette::sunflower, 3.0);
    star(cr, w / 2 - 3, h / 2 - 2, w / 5, w / 10, 5);
    fillOnly(cr, lighter(palette::sunflower, 0.5), 0.8);
}

}  // namespace

void addFindPictures(std::vector<PictureJob>& jobs) {
    addButtonPair(jobs, "findButton.png", "findButton-Over.png", 96, 96, true, drawFindButton);
    jobs.push_back({"findStar.png", 72, 72, true, drawStar});
}

}  // namespace ui_art
