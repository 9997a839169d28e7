// The app's icon: a little house standing on an open picture book, on the menu's green tile.
// It is drawn on a 256-unit square and scaled, so every size and the SVG come from one drawing;
// it keeps to plain fills and strokes, which read at 48 pixels and survive as vectors.
#include <cairo-svg.h>

#include <filesystem>
#include <iostream>

#include "art.h"
#include "icon.h"
#include "paint.h"

namespace ui_art {
namespace {

constexpr double kUnits = 256;
constexpr double kLine = 7;  // the outline, thicker than on the pictures so it holds at 48 px

void tile(cairo_t* cr) {
    roundedRect(cr, 12, 12, 232, 232, 48);
    fillOutlined(cr, palette::menuGreen, kLine);
    // The lighter tone along the top, inside the outline.
    cairo_save(cr);
    roundedRect(cr, 16, 16, 224, 224, 44);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, kUnits, 92);
    fillOnly(cr, lighter(palette::menuGreen, 0.3));
    circle(cr, 196, 58, 20);
    fillOnly(cr, palette::sunflower);
    cairo_restore(cr);
}

void book(cairo_t* cr) {
    // Two pages meeting at the spine, their outer corners a little raised.
    cairo_move_to(cr, 128, 214);
    cairo_curve_to(cr, 100, 198, 66, 196, 30, 204);
    cairo_line_to(cr, 34, 150);
    cairo_curve_to(cr, 68, 142, 102, 146, 128, 162);
    cairo_close_path(cr);
    fillOutlined(cr, palette::cream, kLine);
    cairo_move_to(cr, 128, 214);
    cairo_curve_to(cr, 156, 198, 190, 196, 226, 204);
    cairo_line_to(cr, 222, 150);
    cairo_curve_to(cr, 188, 142, 154, 146, 128, 162);
    cairo_close_path(cr);
    fillOutlined(cr, palette::paper, kLine);
    // The word lines of the right page.
    setColor(cr, palette::peach);
    cairo_set_line_width(cr, 6);
    for (int i = 0; i < 2; ++i) {
        const double y = 176 + i * 16;
        cairo_move_to(cr, 148, y);
        cairo_curve_to(cr, 166, y - 7, 186, y - 8, 206, y - 5);
    }
    cairo_stroke(cr);
}

void house(cairo_t* cr) {
    roundedRect(cr, 74, 96, 108, 78, 8);
    fillOutlined(cr, palette::peach, kLine);
    // The roof, wider than the walls, with rounded eaves.
    cairo_move_to(cr, 58, 104);
    cairo_line_to(cr, 128, 44);
    cairo_line_to(cr, 198, 104);
    cairo_close_path(cr);
    fillOutlined(cr, palette::tomato, kLine);
    roundedRect(cr, 112, 126, 32, 48, 6);
    fillOutlined(cr, palette::wood, kLine);
    circle(cr, 136, 152, 3.5);
    fillOnly(cr, palette::outline);
    roundedRect(cr, 86, 116, 20, 20, 4);
    fillOutlined(cr, palette::sky, 5);
    roundedRect(cr, 150, 116, 20, 20, 4);
    fillOutlined(cr, palette::sky, 5);
}

void drawIcon(cairo_t* cr, double pixels) {
    cairo_scale(cr, pixels / kUnits, pixels / kUnits);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    tile(cr);
    book(cr);
    house(cr);
}

bool finish(cairo_t* cr, cairo_surface_t* surface, const std::filesystem::path& file, bool png) {
    cairo_surface_flush(surface);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    if (ok && png) ok = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (ok)
        std::cout << file.string() << "\n";
    else
        std::cerr << "ui_art: could not write " << file << "\n";
    return ok;
}

}  // namespace

void addAppIcon(std::vector<PictureJob>& jobs) {
    jobs.push_back(
        {"appIcon.png", 128, 128, false, [](cairo_t* cr, double w, double) { drawIcon(cr, w); }});
}

int writeDesktopIcons(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    int failures = 0;
    for (int size : {48, 128, 256}) {
        const fs::path folder = fs::path(dir) / (std::to_string(size) + "x" + std::to_string(size));
        fs::create_directories(folder);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        drawIcon(cr, size);
        if (!finish(cr, s, folder / (name + ".png"), true)) ++failures;
    }
    const fs::path folder = fs::path(dir) / "scalable";
    fs::create_directories(folder);
    const fs::path svg = folder / (name + ".svg");
    cairo_surface_t* s = cairo_svg_surface_create(svg.c_str(), kUnits, kUnits);
    cairo_t* cr = cairo_create(s);
    drawIcon(cr, kUnits);
    if (!finish(cr, s, svg, false)) ++failures;
    return failures;
}

}  // namespace ui_art
