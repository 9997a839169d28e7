/*
 * Reads a room's written PNG files back with cairo, lays them out on a 512 x 768 page and measures
 * how well they fit together. write_preview saves one such page. check_room compares file sizes,
 * then looks for paint lost at sprite cells and still rectangles, and last compares the page
 * before and after a sprite's first frame. compose works from the files on disk while drawing runs
 * the object's own drawing code, so the checks only agree when the files were written from the
 * same drawings. Problems are printed and counted instead of ending the check.
 */
#include "preview.hpp"

#include "render.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>
#include <string>

namespace room_art {
namespace {

namespace fs = std::filesystem;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Gives null for a file that is missing or not a readable PNG. Cairo answers such a file with an
// error surface, not a null pointer, so the status has to be tested and the error surface released
// like a normal one.
Surface load(const fs::path& file) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(file.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    return Surface(s);
}

// Draws a picture stretched over its canvas rectangle.
void place(cairo_t* cr, cairo_surface_t* pic, const Rect& r) {
    if (!pic) return;
    cairo_save(cr);
    cairo_translate(cr, r.left(), r.top());
    // Takes the picture's rounded pixel size back to the rectangle's exact size: 101 pixels for a
    // rectangle 100.5 wide are scaled by about 0.995. The translation comes first so that the
    // offset itself is not scaled.
    cairo_scale(cr, r.w / cairo_image_surface_get_width(pic),
                r.h / cairo_image_surface_get_height(pic));
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Shows frame k, counted from 1, of a sheet whose cells run left to right and then down. With 4
// columns, frame 6 has k - 1 = 5, so it sits in column 1 of row 1, counted from 0, and its cell
// starts one frame width and one frame height into the sheet.
void place_frame(cairo_t* cr, cairo_surface_t* sheet, const Sheet& sh, int k) {
    if (!sheet) return;
    const double ox = ((k - 1) % sh.columns) * sh.frameW;
    const double oy = ((k - 1) / sh.columns) * sh.frameH;
    const double left = sh.centre.x - sh.frameW / 2, top = sh.centre.y - sh.frameH / 2;
    cairo_save(cr);
    // The whole sheet is painted, shifted so that the wanted cell falls on this rectangle; without
    // the clip the neighbouring cells would show too.
    cairo_rectangle(cr, left, top, sh.frameW, sh.frameH);
    cairo_clip(cr);
    cairo_set_source_surface(cr, sheet, left - ox, top - oy);
    cairo_paint(cr);
    cairo_restore(cr);
}

struct Page {
    Surface surface;
    cairo_t* cr;
};

// With isolate, only the big picture, the object's own still and its sprite are drawn: the
// alignment check then ignores sprites lying in front of their neighbours' stills by design.
Surface compose(const RoomArt& room, const fs::path& dir, int frame, int onlyObject,
                bool isolate = false) {
    // The layers go on in the order big picture, stills, pattern, sprites, so a sprite covers
    // whatever lies under it. A negative onlyObject animates every object that has a sheet;
    // otherwise the one at that index moves and the others stay at rest.
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 768));
    cairo_t* cr = cairo_create(page.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Surface big = load(dir / "big_picture.png");
    place(cr, big.get(), Rect{256, 384, 512, 768});
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        const bool animating = frame > 0 && o.sheet && (onlyObject < 0 || onlyObject == int(i));
        // A still is left out while its sprite plays, or the resting object would show behind the
        // moving one. Where keeps_still holds, both are drawn.
        const bool hides = animating && !keeps_still(o);
        if (isolate && int(i) != onlyObject) continue;
        if (o.still && !hides) {
            Surface pic = load(dir / o.still->file);
            place(cr, pic.get(), o.still->rect);
        }
    }
    if (room.pattern && !isolate) {
        Surface pic = load(dir / (room.pattern->prefix + "2.png"));
        place(cr, pic.get(), room.pattern->rect);
    }
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        if (frame <= 0 || !o.sheet || (onlyObject >= 0 && onlyObject != int(i))) continue;
        Surface sheet = load(dir / o.sheet->file);
        place_frame(cr, sheet.get(), *o.sheet, std::min(frame, o.sheet->frames));
    }
    cairo_destroy(cr);
    return page;
}

// Pixels that clearly differ over the part of the left page the binder leaves visible (small
// differences along edges come from resampling the stretched stills).
int difference(cairo_surface_t* a, cairo_surface_t* b) {
    // Cairo's pending drawing has to be finished before the pixels are read directly. One stride
    // serves both surfaces, so they must share size and format, as two pages from compose do.
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int stride = cairo_image_surface_get_stride(a);
    int count = 0;
    // Stops one column before kVisibleRight: render.cpp clips stills and sheets there but not the
    // big picture, so the two may differ in that column.
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < int(kVisibleRight) - 1; ++x) {
            int worst = 0;
            for (int ch = 0; ch < 4; ++ch)
                worst = std::max(
                    worst, std::abs(pa[y * stride + x * 4 + ch] - pb[y * stride + x * 4 + ch]));
            if (worst > 80) ++count;
        }
    return count;
}

int expect_size(const fs::path& file, int w, int h) {
    Surface s = load(file);
    if (!s) {
        std::cerr << "missing or unreadable: " << file << "\n";
        return 1;
    }
    const int gw = cairo_image_surface_get_width(s.get());
    const int gh = cairo_image_surface_get_height(s.get());
    if (gw != w || gh != h) {
        std::cerr << file << ": " << gw << " x " << gh << ", expected " << w << " x " << h << "\n";
        return 1;
    }
    return 0;
}

// The picture at its pixel size and its "@2x" twin at twice that.
int expect_both(const fs::path& file, int w, int h) {
    // The twin is held to twice the already rounded size, just as render_rect writes it: a width
    // of 100.5 arrives here as 101 and gives 202, not 201.
    const fs::path twin = file.parent_path() / (file.stem().string() + "@2x.png");
    return expect_size(file, w, h) + expect_size(twin, 2 * w, 2 * h);
}

// Pixels with paint on the outer edge of each cell of a sheet: the renderer cuts the drawing
// there. Prints the frames concerned.
int cell_edges(const Sheet& sh, const fs::path& file) {
    Surface s = load(file);
    if (!s) return 0;
    cairo_surface_flush(s.get());
    const unsigned char* p = cairo_image_surface_get_data(s.get());
    const int stride = cairo_image_surface_get_stride(s.get());
    const int pw = cairo_image_surface_get_width(s.get()),
              ph = cairo_image_surface_get_height(s.get());
    // Pixels per point along each axis, which lets one routine serve a sheet and its twin.
    // Rounding of the sheet's size can make them differ slightly from 1 or 2.
    const double sx = pw / sh.sheetW, sy = ph / sh.sheetH;
    auto alpha = [&](int x, int y) { return int(p[y * stride + x * 4 + 3]); };
    int total = 0;
    std::string frames;
    for (int k = 1; k <= sh.frames; ++k) {
        const double left = ((k - 1) % sh.columns) * sh.frameW * sx;
        const double top = ((k - 1) / sh.columns) * sh.frameH * sy;
        // Cell borders are rounded outwards, so a pixel shared by two cells is tested for both. A
        // cell from 100.4 to 200.8 covers pixels 100 to 200, and its right neighbour starts at
        // pixel 200 again. The min keeps the last cell inside the picture.
        const int x0 = int(std::floor(left)), y0 = int(std::floor(top));
        const int x1 = std::min(pw, int(std::ceil(left + sh.frameW * sx))) - 1;
        const int y1 = std::min(ph, int(std::ceil(top + sh.frameH * sy))) - 1;
        int n = 0;
        std::string sides;
        int t = 0, b = 0, l = 0, r = 0;
        for (int x = x0; x <= x1; ++x) {
            t += alpha(x, y0) > 8;
            b += alpha(x, y1) > 8;
        }
        // The corners were counted with the top and bottom rows, so the side columns leave them
        // out.
        for (int y = y0 + 1; y < y1; ++y) {
            l += alpha(x0, y) > 8;
            r += alpha(x1, y) > 8;
        }
        n = t + b + l + r;
        if (n) {
            frames += " " + std::to_string(k) + "(";
            if (t) frames += "t" + std::to_string(t);
            if (b) frames += "b" + std::to_string(b);
            if (l) frames += "l" + std::to_string(l);
            if (r) frames += "r" + std::to_string(r);
            frames += ")";
        }
        total += n;
    }
    if (total) std::cout << file.filename().string() << ": edge pixels in frames" << frames << "\n";
    return total;
}

// The object's drawing at frame k in canvas coordinates over the left page, unclipped; with
// `under`, drawn over the object's still.
Surface drawing(const ObjectArt& o, int k, bool under) {
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 768));
    cairo_t* cr = cairo_create(s.get());
    // Without a stillDraw, frame 1 serves as the still, the same choice render_room makes when it
    // writes the file. With k = 0 and `under` set, the result is therefore the object at rest as
    // its still shows it.
    if (under) {
        cairo_save(cr);
        if (o.stillDraw)
            o.stillDraw(Ctx{cr, 3.5});
        else
            o.draw(Ctx{cr, 3.5}, 1);
        cairo_restore(cr);
    }
    if (k > 0) o.draw(Ctx{cr, 3.5}, k);
    cairo_destroy(cr);
    cairo_surface_flush(s.get());
    return s;
}

// Pixels of frame k that the sprite's cell leaves out although they differ from what stays on
// the page around the sprite (the object at rest, where the big picture or a kept still shows
// it; nothing, where the still is hidden): the frame's drawing would be cut there.
int cut_pixels(const ObjectArt& o, int k) {
    const Sheet& sh = *o.sheet;
    const bool kept = keeps_still(o);
    // With a kept still under both drawings, its unchanged parts cancel out and only what the
    // frame alters is left to count.
    Surface frame = drawing(o, k, kept);
    Surface rest = o.bakedIntoBigPicture ? drawing(o, 1, false)
                   : kept                ? drawing(o, 0, true)
                                         : nullptr;
    const unsigned char* pf = cairo_image_surface_get_data(frame.get());
    const unsigned char* pr = rest ? cairo_image_surface_get_data(rest.get()) : nullptr;
    const int stride = cairo_image_surface_get_stride(frame.get());
    // This is the clip render_sheet_at puts on a cell, moved to canvas coordinates. Pixels wholly
    // inside it are skipped below: for a centre at 200, a frame 101 wide and a margin of 2, it
    // runs from 151.5 to 248.5, so columns 152 to 247 are skipped.
    const double left = sh.centre.x - sh.frameW / 2 + kCellMargin;
    const double top = sh.centre.y - sh.frameH / 2 + kCellMargin;
    const double right = left + sh.frameW - 2 * kCellMargin;
    const double bottom = top + sh.frameH - 2 * kCellMargin;
    int count = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < int(kVisibleRight); ++x) {
            if (x >= std::ceil(left) && x + 1 <= std::floor(right) && y >= std::ceil(top) &&
                y + 1 <= std::floor(bottom))
                continue;
            int worst = 0;
            for (int ch = 0; ch < 4; ++ch) {
                const int a = pf[y * stride + x * 4 + ch];
                const int b = pr ? pr[y * stride + x * 4 + ch] : 0;
                worst = std::max(worst, std::abs(a - b));
            }
            if (worst > 24) ++count;
        }
    return count;
}

// Pixels of the left page where two drawings differ by more than `by` in any channel.
int changed(cairo_surface_t* a, cairo_surface_t* b, int by) {
    // Reads the pixels without flushing, so both surfaces must be flushed after their last
    // drawing, as drawing and still_cut do.
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int stride = cairo_image_surface_get_stride(a);
    int count = 0;
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < int(kVisibleRight); ++x) {
            int worst = 0;
            for (int ch = 0; ch < 4; ++ch)
                worst = std::max(
                    worst, std::abs(pa[y * stride + x * 4 + ch] - pb[y * stride + x * 4 + ch]));
            if (worst > by) ++count;
        }
    return count;
}

// Pixels of the object's rest drawing that its still's rectangle leaves out.
int still_cut(const ObjectArt& o) {
    // The rest drawing is wiped inside the still's rectangle, and whatever remains is compared
    // with an empty surface. The wiped area is one point smaller on each side, so paint touching
    // the rectangle's rim counts as cut too.
    Surface rest = drawing(o, 0, true);
    Surface none(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 768));
    cairo_t* cr = cairo_create(rest.get());
    const Rect& r = o.still->rect;
    cairo_rectangle(cr, r.left() + 1, r.top() + 1, r.w - 2, r.h - 2);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(rest.get());
    cairo_surface_flush(none.get());
    return changed(rest.get(), none.get(), 24);
}

}  // namespace

// A frame of 0 or less shows the room at rest. The result tells only whether the PNG was written;
// a picture that cannot be read is just absent from the page. The folder of `out` must already
// exist.
bool write_preview(const RoomArt& room, const fs::path& assets, int frame, const fs::path& out) {
    Surface page = compose(room, assets / room.name, frame, -1);
    return cairo_surface_write_to_png(page.get(), out.c_str()) == CAIRO_STATUS_SUCCESS;
}

int check_room(const RoomArt& room, const fs::path& assets) {
    const fs::path dir = assets / room.name;
    int problems = expect_size(dir / "big_picture.png", 512, 768) +
                   expect_size(dir / "big_picture@2x.png", 1024, 1536);
    for (const ObjectArt& o : room.objects) {
        if (o.still)
            problems +=
                expect_both(dir / o.still->file, pixels(o.still->rect.w), pixels(o.still->rect.h));
        if (o.sheet)
            problems +=
                expect_both(dir / o.sheet->file, pixels(o.sheet->sheetW), pixels(o.sheet->sheetH));
        problems += expect_size(dir / ("icon_" + o.id + ".png"), 128, 128);
        problems += expect_size(dir / ("icon_" + o.id + "@2x.png"), 256, 256);
        problems += expect_size(assets / "quiz" / ("pic_" + o.id + ".png"), 200, 200);
        problems += expect_size(assets / "quiz" / ("pic_" + o.id + "@2x.png"), 400, 400);
    }
    if (room.pattern)
        for (int n = 1; n <= room.pattern->count; ++n)
            problems += expect_both(dir / (room.pattern->prefix + std::to_string(n) + ".png"),
                                    pixels(room.pattern->rect.w), pixels(room.pattern->rect.h));
    if (room.overlay)
        problems += expect_both(dir / room.overlay->file, pixels(room.overlay->rect.w),
                                pixels(room.overlay->rect.h));
    if (!fs::exists(dir / "data.xml")) {
        std::cerr << "missing " << dir / "data.xml"
                  << "\n";
        ++problems;
    }
    for (const ObjectArt& o : room.objects) {
        if (!o.sheet) continue;
        for (const char* twin : {"", "@2x"}) {
            const fs::path f = dir / (fs::path(o.sheet->file).stem().string() + twin + ".png");
            if (cell_edges(*o.sheet, f) > 0) ++problems;
        }
    }
    // Works from the object's drawing code, because in the written sheet the cut paint is already
    // gone. However many frames are cut, the object adds one problem.
    for (const ObjectArt& o : room.objects) {
        if (!o.sheet) continue;
        std::string cuts;
        for (int k = 1; k <= o.sheet->frames; ++k)
            if (const int n = cut_pixels(o, k))
                cuts += " " + std::to_string(k) + ":" + std::to_string(n);
        if (!cuts.empty()) {
            std::cout << room.name << " / " << o.id << ": drawing cut by its cell in frames" << cuts
                      << "\n";
            ++problems;
        }
    }
    for (const ObjectArt& o : room.objects) {
        if (o.still)
            if (const int n = still_cut(o)) {
                std::cout << room.name << " / " << o.id << ": still cuts " << n << " pixels\n";
                ++problems;
            }
        if (!o.sheet) continue;
        // How far the animation moves from the rest pose, and whether it comes back to it.
        Surface rest = drawing(o, 1, false);
        int most = 0;
        for (int k = 2; k <= o.sheet->frames; ++k) {
            Surface f = drawing(o, k, false);
            most = std::max(most, changed(rest.get(), f.get(), 30));
        }
        Surface last = drawing(o, o.sheet->frames, false);
        // These figures are for a person to judge and add nothing to the problem count.
        std::cout << room.name << " / " << o.id << ": frames change up to " << most
                  << " pixels; the last frame differs from the first in "
                  << changed(rest.get(), last.get(), 30) << "\n";
    }
    // The first frame of every sprite must leave the page as it was before the tap.
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        if (!room.objects[i].sheet) continue;
        Surface before = compose(room, dir, 0, int(i), true);
        Surface after = compose(room, dir, 1, int(i), true);
        const int diff = difference(before.get(), after.get());
        std::cout << room.name << " / " << room.objects[i].id << ": first frame changes " << diff
                  << " pixels\n";
        // Up to 30 clearly changed pixels are let through; with the limit of 80 in difference,
        // this leaves room for resampling along edges.
        if (diff > 30) ++problems;
    }
    return problems;
}

}  // namespace room_art
