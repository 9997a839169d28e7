// The five tall room cards of the menu: a small picture of each room under a dark name band.
#include <cmath>
#include <numbers>
#include <string>

#include "art.h"
#include "widgets.h"

namespace ui_art {
namespace {

// Card body inside the 205 x 392 picture; the app writes the room name at y 36.
constexpr double kCardX = 7, kCardY = 4, kCardW = 191, kCardH = 380, kBandH = 64;
constexpr double kSceneW = kCardW, kSceneH = kCardH - kBandH;  // scene box in local units

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width,
          double alpha = 1.0) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void wallAndFloor(cairo_t* cr, Rgb wall, Rgb floor, double floorY) {
    cairo_rectangle(cr, -5, -5, kSceneW + 10, floorY + 5);
    fillOnly(cr, wall);
    cairo_rectangle(cr, -5, floorY, kSceneW + 10, kSceneH - floorY + 5);
    fillOnly(cr, floor);
    line(cr, -5, floorY, kSceneW + 5, floorY, palette::outline, 3);
}

void windowFrame(cairo_t* cr, double x, double y, double w, double h, Rgb glass) {
    roundedRect(cr, x, y, w, h, 8);
    fillOutlined(cr, glass);
    line(cr, x + w / 2, y, x + w / 2, y + h, palette::outline, 2.5);
    line(cr, x, y + h / 2, x + w, y + h / 2, palette::outline, 2.5);
}

void livingRoom(cairo_t* cr) {
    wallAndFloor(cr, palette::peach, palette::honey, 238);
    for (int i = 0; i < 6; ++i) line(cr, 10 + i * 34, 0, 10 + i * 34, 238, palette::cream, 6, 0.5);
    for (int i = 1; i < 4; ++i)
        line(cr, -5, 238 + i * 22, kSceneW + 5, 238 + i * 22, palette::wood, 2, 0.5);
    windowFrame(cr, 62, 26, 84, 80, palette::sky);
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 50 : 132;
        cairo_new_path(cr);
        cairo_move_to(cr, x, 18);
        cairo_line_to(cr, x + 26, 18);
        cairo_curve_to(cr, x + 20, 60, side == 0 ? x + 24 : x + 2, 100, x + 13, 118);
        cairo_curve_to(cr, side == 0 ? x + 4 : x + 22, 100, x, 60, x, 18);
        fillOutlined(cr, palette::tomato, 3.0);
    }
    roundedRect(cr, 44, 12, 120, 9, 4);
    fillOutlined(cr, palette::wood, 3.0);
    // Floor lamp on the left.
    line(cr, 28, 120, 28, 240, palette::outline, 4);
    roundedRect(cr, 16, 238, 24, 7, 3);
    fillOutlined(cr, palette::wood, 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, 16, 96);
    cairo_line_to(cr, 40, 96);
    cairo_line_to(cr, 48, 126);
    cairo_line_to(cr, 8, 126);
    cairo_close_path(cr);
    fillOutlined(cr, palette::sunflower, 3.0);
    // Sofa.
    const Rgb sofa = palette::teal;
    roundedRect(cr, 56, 150, 126, 62, 16);
    fillOutlined(cr, sofa);
    roundedRect(cr, 50, 196, 138, 40, 12);
    fillOutlined(cr, darker(sofa, 0.12));
    roundedRect(cr, 44, 176, 26, 62, 12);
    fillOutlined(cr, lighter(sofa, 0.1));
    roundedRect(cr, 168, 176, 22, 62, 11);
    fillOutlined(cr, lighter(sofa, 0.1));
    roundedRect(cr, 80, 164, 36, 32, 10);
    fillOutlined(cr, palette::sunflower, 3.0);
    roundedRect(cr, 124, 164, 36, 32, 10);
    fillOutlined(cr, palette::lilac, 3.0);
    for (double x : {60.0, 176.0}) {
        roundedRect(cr, x - 4, 236, 8, 10, 3);
        fillOutlined(cr, palette::wood, 2.5);
    }
    // Rug.
    cairo_save(cr);
    cairo_translate(cr, 112, 286);
    cairo_scale(cr, 1, 0.3);
    circle(cr, 0, 0, 70);
    cairo_restore(cr);
    fillOutlined(cr, palette::lilac, 3.0);
}

void bedroom(cairo_t* cr) {
    const Rgb wall = mix(palette::lilac, palette::white, 0.55);
    wallAndFloor(cr, wall, palette::honey, 240);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            star(cr, 16 + i * 42 + (j % 2) * 21, 14 + j * 44, 5, 2.2, 5);
            fillOnly(cr, palette::white, 0.7);
        }
    windowFrame(cr, 96, 24, 76, 76, hex(0x3d4f86));
    circle(cr, 118, 48, 11);
    fillOnly(cr, palette::sunflower);
    circle(cr, 124, 44, 9);
    fillOnly(cr, hex(0x3d4f86));
    star(cr, 154, 82, 5, 2.2, 5);
    fillOnly(cr, palette::sunflower);
    // A small ceiling fan.
    line(cr, 40, -5, 40, 22, palette::outline, 3);
    cairo_save(cr);
    cairo_translate(cr, 40, 26);
    cairo_scale(cr, 1, 0.3);
    for (int side = -1; side <= 1; side += 2) roundedRect(cr, side > 0 ? 4 : -34, -7, 30, 14, 7);
    cairo_restore(cr);
    fillOutlined(cr, palette::wood, 2.5);
    circle(cr, 40, 26, 5);
    fillOutlined(cr, palette::sunflower, 2.5);
    // Bed.
    roundedRect(cr, 14, 130, 164, 100, 24);
    fillOutlined(cr, palette::wood);
    roundedRect(cr, 24, 140, 144, 30, 14);
    fillOnly(cr, lighter(palette::wood, 0.2));
    roundedRect(cr, 8, 186, 176, 40, 10);
    fillOutlined(cr, palette::white);
    roundedRect(cr, 34, 168, 56, 26, 12);
    fillOutlined(cr, palette::white);
    roundedRect(cr, 100, 168, 56, 26, 12);
    fillOutlined(cr, palette::white);
    roundedRect(cr, 6, 196, 180, 46, 12);
    fillOutlined(cr, palette::sunflower);
    cairo_save(cr);
    roundedRect(cr, 6, 196, 180, 46, 12);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        circle(cr, 14 + i * 21, 210 + (i % 2) * 16, 5);
        fillOnly(cr, palette::tomato, 0.85);
    }
    cairo_rectangle(cr, 0, 234, 200, 10);
    fillOnly(cr, darker(palette::sunflower, 0.15));
    cairo_restore(cr);
    for (double x : {16.0, 176.0}) {
        roundedRect(cr, x - 5, 240, 10, 14, 3);
        fillOutlined(cr, palette::wood, 2.5);
    }
    // Slippers.
    for (int i = 0; i < 2; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 80 + i * 28, 288);
        cairo_scale(cr, 1, 0.5);
        circle(cr, 0, 0, 12);
        cairo_restore(cr);
        fillOutlined(cr, palette::tomato, 2.5);
    }
}

void bathroom(cairo_t* cr) {
    const Rgb tile = mix(palette::teal, palette::white, 0.65);
    wallAndFloor(cr, tile, palette::white, 250);
    for (int i = 0; i < 9; ++i) line(cr, i * 24, 0, i * 24, 250, palette::white, 2, 0.9);
    for (int j = 0; j < 11; ++j) line(cr, -5, j * 24, kSceneW + 5, j * 24, palette::white, 2, 0.9);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i + j) % 2 == 0) {
                cairo_rectangle(cr, i * 24, 250 + j * 24, 24, 24);
                fillOnly(cr, lighter(palette::teal, 0.3));
            }
    // Mirror and towel.
    cairo_save(cr);
    cairo_translate(cr, 70, 70);
    cairo_scale(cr, 0.8, 1);
    circle(cr, 0, 0, 42);
    cairo_restore(cr);
    fillOutlined(cr, palette::sky);
    line(cr, 58, 52, 74, 40, palette::white, 4, 0.8);
    line(cr, 132, 40, 180, 40, palette::outline, 4);
    roundedRect(cr, 140, 38, 34, 76, 8);
    fillOutlined(cr, palette::tomato);
    for (int i = 0; i < 2; ++i) line(cr, 146, 94 + i * 8, 168, 94 + i * 8, palette::white, 3);
    // Bathtub full of bubbles, with a duck.
    const std::vector<Blob> bubbles = {{30, 176, 18},  {58, 166, 22},  {92, 170, 20},
                                       {124, 162, 22}, {156, 172, 19}, {176, 180, 14}};
    blobUnion(cr, bubbles, palette::white, palette::outline, 3.0);
    cairo_save(cr);
    cairo_translate(cr, 96, 152);
    circle(cr, 10, -8, 11);
    fillOutlined(cr, palette::sunflower, 3.0);
    roundedRect(cr, -12, -4, 34, 20, 10);
    fillOutlined(cr, palette::sunflower, 3.0);
    cairo_move_to(cr, 20, -10);
    cairo_line_to(cr, 30, -6);
    cairo_line_to(cr, 20, -3);
    fillOutlined(cr, palette::tomato, 2.0);
    circle(cr, 13, -11, 2);
    fillOnly(cr, palette::outline);
    cairo_restore(cr);
    roundedRect(cr, 6, 180, 180, 68, 26);
    fillOutlined(cr, palette::white);
    roundedRect(cr, 20, 190, 150, 12, 6);
    fillOnly(cr, hex(0xe6f2f1));
    for (double x : {30.0, 160.0}) {
        roundedRect(cr, x - 7, 244, 14, 14, 5);
        fillOutlined(cr, palette::sunflower, 2.5);
    }
    line(cr, 16, 180, 16, 150, palette::outline, 5);
    line(cr, 16, 152, 30, 152, palette::outline, 5);
    line(cr, 16, 180, 16, 150, hex(0xd8d2c8), 2.5);
    line(cr, 16, 152, 30, 152, hex(0xd8d2c8), 2.5);
    for (int i = 0; i < 4; ++i) {
        circle(cr, 40 + i * 36, 130 - (i % 2) * 22, 6 + (i % 2) * 3);
        setColor(cr, palette::white, 0.9);
        cairo_fill_preserve(cr);
        setColor(cr, palette::teal);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void kitchen(cairo_t* cr) {
    wallAndFloor(cr, palette::cream, palette::honey, 275);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 2; ++j) {
            roundedRect(cr, 2 + i * 24 + (j % 2) * 12, 110 + j * 24, 20, 20, 4);
            fillOnly(cr, lighter(palette::sunflower, 0.25 + 0.2 * ((i + j) % 2)));
        }
    // Upper cupboard.
    roundedRect(cr, 8, 14, 100, 74, 8);
    fillOutlined(cr, palette::wood);
    line(cr, 58, 14, 58, 88, palette::outline, 3);
    for (double x : {50.0, 66.0}) {
        circle(cr, x, 64, 4);
        fillOutlined(cr, palette::sunflower, 2.0);
    }
    // Hanging spoon and fork.
    line(cr, 128, 24, 184, 24, palette::outline, 4);
    line(cr, 144, 24, 144, 80, palette::outline, 5);
    line(cr, 144, 24, 144, 80, hex(0xd8d2c8), 2.5);
    cairo_save(cr);
    cairo_translate(cr, 144, 88);
    cairo_scale(cr, 0.7, 1);
    circle(cr, 0, 0, 12);
    cairo_restore(cr);
    fillOutlined(cr, hex(0xd8d2c8), 3.0);
    line(cr, 170, 24, 170, 76, palette::outline, 5);
    line(cr, 170, 24, 170, 76, hex(0xd8d2c8), 2.5);
    roundedRect(cr, 160, 74, 20, 12, 4);
    fillOutlined(cr, hex(0xd8d2c8), 3.0);
    for (int i = 0; i < 3; ++i) line(cr, 163 + i * 7, 86, 163 + i * 7, 100, palette::outline, 3);
    // Counter with stove, oven and cupboards.
    roundedRect(cr, 0, 158, kSceneW, 128, 0);
    fillOutlined(cr, lighter(palette::wood, 0.2));
    roundedRect(cr, -4, 150, kSceneW + 8, 16, 4);
    fillOutlined(cr, palette::wood);
    roundedRect(cr, 84, 176, 96, 92, 8);
    fillOutlined(cr, hex(0xd8d2c8));
    roundedRect(cr, 96, 196, 72, 52, 8);
    fillOutlined(cr, hex(0x5a4a40));
    roundedRect(cr, 104, 202, 30, 14, 6);
    fillOnly(cr, palette::sunflower, 0.5);
    line(cr, 100, 186, 164, 186, palette::outline, 4);
    roundedRect(cr, 12, 176, 62, 92, 8);
    fillOutlined(cr, palette::wood);
    circle(cr, 62, 222, 4);
    fillOutlined(cr, palette::sunflower, 2.0);
    // A teal pot with steam on the burner.
    roundedRect(cr, 100, 112, 64, 40, 12);
    fillOutlined(cr, palette::teal);
    roundedRect(cr, 96, 104, 72, 12, 5);
    fillOutlined(cr, darker(palette::teal, 0.1), 3.0);
    circle(cr, 132, 100, 5);
    fillOutlined(cr, palette::tomato, 2.5);
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 112 + i * 20, 92);
        cairo_curve_to(cr, 106 + i * 20, 86, 118 + i * 20, 80, 112 + i * 20, 72);
        setColor(cr, palette::white, 0.9);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    }
    circle(cr, 40, 124, 16);
    fillOutlined(cr, palette::tomato, 3.0);
    line(cr, 40, 108, 44, 100, palette::moss, 4);
}

void garden(cairo_t* cr) {
    cairo_rectangle(cr, -5, -5, kSceneW + 10, kSceneH + 10);
    fillOnly(cr, palette::sky);
    circle(cr, 160, 40, 22);
    fillOutlined(cr, palette::sunflower);
    const std::vector<Blob> cloudPuffs = {{40, 50, 14}, {58, 42, 18}, {78, 50, 13}};
    blobUnion(cr, cloudPuffs, palette::white, hex(0x9fc4d6), 2.5);
    cairo_new_path(cr);
    cairo_move_to(cr, -5, 200);
    cairo_curve_to(cr, 60, 170, 140, 176, kSceneW + 5, 196);
    cairo_line_to(cr, kSceneW + 5, kSceneH + 5);
    cairo_line_to(cr, -5, kSceneH + 5);
    cairo_close_path(cr);
    fillOutlined(cr, palette::leaf);
    // Tree on the left.
    roundedRect(cr, 38, 120, 18, 80, 6);
    fillOutlined(cr, palette::wood);
    const std::vector<Blob> crown = {{47, 96, 36}, {22, 118, 22}, {74, 116, 24}};
    blobUnion(cr, crown, palette::moss, palette::outline, 3.0);
    circle(cr, 38, 86, 10);
    fillOnly(cr, palette::leaf);
    for (int i = 0; i < 3; ++i) {
        circle(cr, 30 + i * 18, 106 + (i % 2) * 14, 5);
        fillOutlined(cr, palette::tomato, 2.0);
    }
    // Letterbox on its post.
    roundedRect(cr, 140, 150, 10, 70, 3);
    fillOutlined(cr, palette::wood, 3.0);
    roundedRect(cr, 122, 116, 48, 38, 16);
    fillOutlined(cr, palette::tomato);
    roundedRect(cr, 132, 128, 26, 6, 3);
    fillOnly(cr, palette::outline);
    roundedRect(cr, 168, 108, 5, 26, 2);
    fillOutlined(cr, palette::sunflower, 2.0);
    // Flowers and grass.
    const Rgb colors[] = {palette::tomato, palette::lilac, palette::sunflower, palette::white};
    for (int i = 0; i < 8; ++i) {
        const double x = 16 + i * 23, y = 246 + (i % 3) * 18;
        line(cr, x, y, x, y + 22, palette::moss, 3);
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * std::numbers::pi / 5;
            circle(cr, x + 6 * std::cos(a), y + 6 * std::sin(a), 5);
        }
        fillOutlined(cr, colors[i % 4], 2.0);
        circle(cr, x, y, 3.5);
        fillOnly(cr, palette::sunflower);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = 8 + i * 19, y = 226 + (i % 2) * 6;
        line(cr, x - 4, y + 6, x, y - 4, palette::moss, 2.5);
        line(cr, x + 4, y + 6, x + 2, y - 6, palette::moss, 2.5);
    }
}

struct RoomCard {
    std::string file;  // picture name without ".png"
    bool lockable;
    Rgb band;
    void (*scene)(cairo_t*);
};

void drawCard(cairo_t* cr, const RoomCard& card) {
    roundedRect(cr, kCardX, kCardY, kCardW, kCardH, 18);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kCardX, kCardY + kBandH);
    card.scene(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, kCardX, kCardY, kCardW, kBandH);
    fillOnly(cr, card.band);
    cairo_rectangle(cr, kCardX, kCardY, kCardW, 10);
    fillOnly(cr, lighter(card.band, 0.15));
    cairo_restore(cr);
    line(cr, kCardX, kCardY + kBandH, kCardX + kCardW, kCardY + kBandH, palette::outline, 3);
    roundedRect(cr, kCardX, kCardY, kCardW, kCardH, 18);
    setColor(cr, palette::outline);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // Dots at the band ends keep the middle free for the room name.
    for (double x : {kCardX + 14, kCardX + kCardW - 14}) {
        circle(cr, x, kCardY + kBandH / 2 + 2, 5);
        fillOnly(cr, lighter(card.band, 0.4));
    }
}

}  // namespace

void addRoomCards(std::vector<PictureJob>& jobs) {
    const std::vector<RoomCard> cards = {
        {"livingroom", false, mix(palette::tomato, palette::outline, 0.35), livingRoom},
        {"bedroom", true, mix(palette::lilac, palette::outline, 0.45), bedroom},
        {"bathroom", true, mix(palette::teal, palette::outline, 0.4), bathroom},
        {"kitchen", true, mix(palette::wood, palette::outline, 0.3), kitchen},
        {"garden", true, mix(palette::moss, palette::outline, 0.3), garden},
    };
    const double w = 205, h = 391.5;
    for (const auto& card : cards) {
        auto draw = [card](cairo_t* cr, double, double) { drawCard(cr, card); };
        addButtonPair(jobs, "Menu/" + card.file + ".png", "Menu/" + card.file + "_over.png", w, h,
                      true, draw);
        if (!card.lockable) continue;
        jobs.push_back(
            {"Menu/" + card.file + "_lock.png", w, h, true, [card](cairo_t* cr, double pw, double) {
                 drawCard(cr, card);
                 desaturateAndDarken(cr, 0.62);
                 padlock(cr, pw / 2, kCardY + kBandH + kSceneH / 2, 78);
             }});
    }
}

}  // namespace ui_art
