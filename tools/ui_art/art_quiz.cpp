// The quiz's frames, answer buttons, page arrows, number badge, tick and cross.
#include <cmath>
#include <numbers>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

// These functions draw the quiz's pictures with cairo in 1x coordinates, and addQuizPictures at
// the end puts them on the job list with their canvas sizes, so nothing is drawn until that list
// is written. Each one paints from back to front, so the order of its steps decides what covers
// what. Both arrows share one function that mirrors itself, and the tick and cross share one
// stroking routine that takes only their path.
const Rgb kPlate = mix(palette::teal, palette::outline, 0.3);

void drawQuestionFrame(cairo_t* cr, double w, double h) {
    roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 34);
    fillOutlined(cr, palette::cream);
    roundedRect(cr, 13, 13, w - 26, h - 26, 26);
    fillOutlined(cr, kPlate, 3.0);
    roundedRect(cr, 26, 22, w - 52, (h - 26) * 0.3, 14);
    fillOnly(cr, lighter(kPlate, 0.1));
    // A radius of 6 about x 7.5 spans 1.5 to 13.5, across the cream rim and just onto the plate
    // that starts at 13, so the studs come last.
    for (double x : {7.5, w - 7.5})
        for (double y : {h / 2}) {
            circle(cr, x, y, 6);
            fillOutlined(cr, palette::sunflower, 2.5);
        }
}

void drawPictureFrame(cairo_t* cr, double w, double h) {
    roundedRect(cr, 2.5, 2.5, w - 5, h - 5, 26);
    fillOutlined(cr, palette::wood);
    roundedRect(cr, 10, 10, w - 20, 12, 6);
    fillOnly(cr, lighter(palette::wood, 0.2));
    roundedRect(cr, 28, 28, w - 56, h - 56, 14);
    fillOutlined(cr, palette::cream, 3.0);
    roundedRect(cr, 42, 42, w - 84, h - 84, 10);
    fillOutlined(cr, palette::white, 2.5);
    for (double x : {16.0, w - 16})
        for (double y : {16.0, h - 16}) {
            circle(cr, x, y, 5);
            fillOutlined(cr, palette::sunflower, 2.0);
        }
}

void drawPageArrow(cairo_t* cr, double w, double h, bool right) {
    pillButton(cr, 2.5, 2.5, w - 5, h - 7, mix(palette::teal, palette::outline, 0.12));
    // s mirrors every x offset about the centre. On the 100 x 50 canvas the right arrow's tip is
    // at x 60 and the left one's at x 40, both at y 23.
    const double cx = w / 2, cy = (h - 7) / 2 + 1.5, s = right ? 1 : -1;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 14 * s, cy);
    cairo_line_to(cr, cx + 4 * s, cy);
    cairo_move_to(cr, cx - 3 * s, cy - 10);
    cairo_line_to(cr, cx + 10 * s, cy);
    cairo_line_to(cr, cx - 3 * s, cy + 10);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 6 + 3);
    // The path is kept so that the white stroke follows the same shaft and head, leaving 1.5 of
    // outline on each side.
    cairo_stroke_preserve(cr);
    setColor(cr, palette::white);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
}

void drawNumberBadge(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    cairo_new_path(cr);
    // Twelve beads 30 degrees apart on a radius of 30 have centres about 15.5 apart, less than
    // their width of 16, so they touch and form a scalloped rim.
    for (int i = 0; i < 12; ++i) {
        const double a = i * std::numbers::pi / 6;
        circle(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 8);
    }
    circle(cr, cx, cy, 31);
    setColor(cr, palette::outline);
    // The stroke is doubled because the fill then hides its inner half, along with the lines where
    // the circles cross; 3.5 stays visible outside.
    cairo_set_line_width(cr, 2 * kOutline);
    cairo_stroke_preserve(cr);
    fillOnly(cr, palette::sunflower);
    circle(cr, cx, cy, 26);
    fillOutlined(cr, mix(palette::lilac, palette::outline, 0.35), 3.0);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 20, std::numbers::pi * 1.1, std::numbers::pi * 1.45);
    setColor(cr, palette::white, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void drawAnswer(cairo_t* cr, double w, double h) {
    // With h 121 the button ends at y 116, which leaves room for the pressed twin to sit 3 points
    // lower. Keep this geometry equal to drawLitAnswer's, or the button jumps when it lights up.
    pillButton(cr, 3, 3, w - 6, h - 8, palette::tomato, 34);
}

// The answer being read aloud: the same button warmed towards sunflower, so that it glows
// without looking pressed.
void drawLitAnswer(cairo_t* cr, double w, double h) {
    pillButton(cr, 3, 3, w - 6, h - 8, mix(palette::tomato, palette::sunflower, 0.55), 34);
}

// A thick mark stroked three times: outline, colour, then a lighter shine on its upper edge.
void boldMark(cairo_t* cr, const std::function<void()>& path, Rgb color, double width) {
    // cairo_stroke clears the path, so the callback runs before each of the three strokes and must
    // start a new path itself.
    path();
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, width + 2 * kOutline);
    cairo_stroke(cr);
    path();
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_save(cr);
    // The shift has to come before the path is built, as cairo fixes points when they are added. A
    // width of 17 moves the shine 2.55 left and 3.4 up.
    cairo_translate(cr, -width * 0.15, -width * 0.2);
    path();
    setColor(cr, lighter(color, 0.35));
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void drawTick(cairo_t* cr, double w, double h) {
    boldMark(
        cr,
        [&] {
            cairo_new_path(cr);
            cairo_move_to(cr, w * 0.18, h * 0.55);
            cairo_line_to(cr, w * 0.41, h * 0.76);
            cairo_line_to(cr, w * 0.83, h * 0.24);
        },
        palette::moss, 17);
}

void drawCross(cairo_t* cr, double w, double h) {
    boldMark(
        cr,
        [&] {
            // Both bars share one path, so their outline is finished before the colour goes on and
            // no dark line cuts through the crossing.
            cairo_new_path(cr);
            cairo_move_to(cr, w * 0.24, h * 0.24);
            cairo_line_to(cr, w * 0.76, h * 0.76);
            cairo_move_to(cr, w * 0.76, h * 0.24);
            cairo_line_to(cr, w * 0.24, h * 0.76);
        },
        palette::tomato, 17);
}

}  // namespace

void addQuizPictures(std::vector<PictureJob>& jobs) {
    jobs.push_back({"quiz/quiz_question.png", 450, 150, true, drawQuestionFrame});
    jobs.push_back({"quiz/quiz_frame.png", 360, 340, true, drawPictureFrame});
    addButtonPair(jobs, "quiz/arrow_left.png", "quiz/arrow_left_click.png", 100, 50, true,
                  [](cairo_t* cr, double w, double h) { drawPageArrow(cr, w, h, false); });
    addButtonPair(jobs, "quiz/arrow_right.png", "quiz/arrow_right_click.png", 100, 50, true,
                  [](cairo_t* cr, double w, double h) { drawPageArrow(cr, w, h, true); });
    jobs.push_back({"quiz/quiz_number.png", 80, 80, true, drawNumberBadge});
    // The quiz shows the "_click" picture while idle and the plain one while pressed.
    addButtonPair(jobs, "quiz/quiz_answer_click.png", "quiz/quiz_answer.png", 301.67, 121, true,
                  drawAnswer);
    // The canvas matches the answer pair's, so this picture can replace either without a change of
    // size.
    jobs.push_back({"quiz/quiz_answer_lit.png", 301.67, 121, true, drawLitAnswer});
    jobs.push_back({"quiz/tick.png", 90.91, 90.91, true, drawTick});
    jobs.push_back({"quiz/cross.png", 100, 100, true, drawCross});
}

}  // namespace ui_art
