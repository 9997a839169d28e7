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
    cairo_scale(cr, r.w / cairo_image_surface_get_width(pic),
                r.h / cairo_image_surface_get_height(pic));
    cairo_set_source_surface(cr, pic, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

void place_frame(cairo_t* cr, cairo_surface_t* sheet, const Sheet& sh, int k) {
    if (!sheet) return;
    const double ox = ((k - 1) % sh.columns) * sh.frameW;
    const double oy = ((k - 1) / sh.columns) * sh.frameH;
    const double left = sh.centre.x - sh.frameW / 2, top = sh.centre.y - sh.frameH / 2;
    cairo_save(cr);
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
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 512, 768));
    cairo_t* cr = cairo_create(page.get());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Surface big = load(dir / "big_picture.png");
    place(cr, big.get(), Rect{256, 384, 512, 768});
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        const bool animating = frame > 0 && o.sheet && (onlyObject < 0 || onlyObject == int(i));
        const bool hides = animating && (o.id != "lamp" && o.id != "stove");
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
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const unsigned char* pa = cairo_image_surface_get_data(a);
    const unsigned char* pb = cairo_image_surface_get_data(b);
    const int stride = cairo_image_surface_get_stride(a);
    int count = 0;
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

}  // namespace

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
                expect_size(dir / o.still->file, pixels(o.still->rect.w), pixels(o.still->rect.h));
        if (o.sheet)
            problems +=
                expect_size(dir / o.sheet->file, pixels(o.sheet->sheetW), pixels(o.sheet->sheetH));
        problems += expect_size(dir / ("icon_" + o.id + ".png"), 128, 128);
        problems += expect_size(dir / ("icon_" + o.id + "@2x.png"), 256, 256);
        problems += expect_size(assets / "quiz" / ("pic_" + o.id + ".png"), 200, 200);
        problems += expect_size(assets / "quiz" / ("pic_" + o.id + "@2x.png"), 400, 400);
    }
    if (room.pattern)
        for (int n = 1; n <= room.pattern->count; ++n)
            problems += expect_size(dir / (room.pattern->prefix + std::to_string(n) + ".png"),
                                    pixels(room.pattern->rect.w), pixels(room.pattern->rect.h));
    if (room.overlay)
        problems += expect_size(dir / room.overlay->file, pixels(room.overlay->rect.w),
                                pixels(room.overlay->rect.h));
    if (!fs::exists(dir / "data.xml")) {
        std::cerr << "missing " << dir / "data.xml"
                  << "\n";
        ++problems;
    }
    // The first frame of every sprite must leave the page as it was before the tap.
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        if (!room.objects[i].sheet) continue;
        Surface before = compose(room, dir, 0, int(i), true);
        Surface after = compose(room, dir, 1, int(i), true);
        const int diff = difference(before.get(), after.get());
        std::cout << room.name << " / " << room.objects[i].id << ": first frame changes " << diff
                  << " pixels\n";
        if (diff > 30) ++problems;
    }
    return problems;
}

}  // namespace room_art
