/*
 * Draws a room's pictures with cairo, each at normal and at double size, and writes its word list
 * as XML. render_room leads: it makes the folders, then the big picture, then each object's still,
 * sprite sheet and tiles, then the pattern, overlay and word list. The pictures come straight from
 * the room's drawing functions and none is read back, so one does not wait for another. Failures
 * travel up as false, while the remaining kinds of picture are still tried.
 */
#include "render.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>

namespace room_art {
namespace {

namespace fs = std::filesystem;

// Canvas-sized work surfaces reach a little past the left page on every side, because sprite
// rectangles do.
constexpr double kWorkLeft = -64, kWorkTop = -32;
// 640 is 512 plus 64 on both sides, and 832 is 768 plus 32 above and below, so a change to
// kWorkLeft or kWorkTop has to be matched here.
constexpr int kWorkW = 640, kWorkH = 832;
// drawing in preview.cpp passes the same 3.5 to its Ctx; its cut checks describe the written
// pictures only while the two values agree.
constexpr double kOutline = 3.5;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

Surface make_surface(int w, int h) {
    return Surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
}

bool write_png(cairo_surface_t* s, const fs::path& path) {
    cairo_surface_flush(s);
    if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "room_art: cannot write " << path << "\n";
        return false;
    }
    return true;
}

fs::path with_suffix(const fs::path& file, const std::string& suffix) {
    return file.parent_path() / (file.stem().string() + suffix + file.extension().string());
}

// Cuts only at the right, at kVisibleRight; the other three sides lie far outside the page. The
// numbers are canvas coordinates, so the call has to come after the move to canvas space and
// before the drawing.
void clip_to_visible_page(cairo_t* cr) {
    cairo_rectangle(cr, -1000, -1000, 1000 + kVisibleRight, 3000);
    cairo_clip(cr);
}

// Draws in list order, so a later object covers an earlier one. A skipObject of -1 leaves none
// out.
void draw_base(const RoomArt& room, const Ctx& c, int skipObject) {
    room.background(c);
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        if (int(i) == skipObject || !o.bakedIntoBigPicture) continue;
        cairo_save(c.cr);
        o.draw(c, 1);
        cairo_restore(c.cr);
    }
}

// A canvas-sized surface (work area) holding what the big picture shows without one object,
// at `scale` pixels a point.
Surface work_surface(const std::function<void(const Ctx&)>& paint, int scale) {
    Surface s = make_surface(kWorkW * scale, kWorkH * scale);
    Context cr(cairo_create(s.get()));
    // A canvas point lands at its distance from the work area's corner times the scale: at scale
    // 2, the page corner 0, 0 falls on pixel 128, 64.
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -kWorkLeft, -kWorkTop);
    paint(Ctx{cr.get(), kOutline});
    return s;
}

bool render_big_picture(const RoomArt& room, const fs::path& dir) {
    for (int scale : {1, 2}) {
        Surface s = make_surface(512 * scale, 768 * scale);
        Context cr(cairo_create(s.get()));
        cairo_scale(cr.get(), scale, scale);
        draw_base(room, Ctx{cr.get(), kOutline}, -1);
        fs::path file = dir / (scale == 1 ? "big_picture.png" : "big_picture@2x.png");
        if (!write_png(s.get(), file)) return false;
    }
    return true;
}

fs::path file_at(const fs::path& file, int scale) {
    return scale == 1 ? file : with_suffix(file, "@2x");
}

// A picture of a canvas rectangle, stretched to its rounded pixel size the way the engine
// shows it, so it lines up with the big picture exactly; its "@2x" twin is the same drawing
// at twice as many pixels.
bool render_rect(const Rect& r, const PlainDraw& draw, const fs::path& file) {
    // The size is rounded before it is doubled, so the twin has exactly twice the pixels: a width
    // of 100.5 gives 101 and 202. The drawing is then stretched by 101 / 100.5 or 202 / 100.5 to
    // fill them.
    for (int scale : {1, 2}) {
        const int pw = scale * pixels(r.w), ph = scale * pixels(r.h);
        Surface s = make_surface(pw, ph);
        Context cr(cairo_create(s.get()));
        cairo_scale(cr.get(), pw / r.w, ph / r.h);
        cairo_translate(cr.get(), -r.left(), -r.top());
        clip_to_visible_page(cr.get());
        draw(Ctx{cr.get(), kOutline});
        if (!write_png(s.get(), file_at(file, scale))) return false;
    }
    return true;
}

bool render_sheet_at(const RoomArt& room, int index, const fs::path& dir, int scale) {
    const ObjectArt& o = room.objects[index];
    const Sheet& sh = *o.sheet;
    // Both stay null for an object that is not in the big picture; otherwise they are drawn once
    // and reused for each frame.
    Surface patch, mask;
    if (o.bakedIntoBigPicture) {
        // The sprite covers the object baked into the big picture with the room behind it,
        // exactly where the object sits at rest (a hair grown by a thicker outline).
        patch = work_surface([&](const Ctx& c) { draw_base(room, c, index); }, scale);
        mask = work_surface([&](const Ctx& c) { o.draw(Ctx{c.cr, kOutline + 1.5}, 1); }, scale);
    }
    // The sheet's pixels are spread over its size in points, as the renderer cuts it.
    const int pw = scale * pixels(sh.sheetW), ph = scale * pixels(sh.sheetH);
    Surface s = make_surface(pw, ph);
    Context cr(cairo_create(s.get()));
    cairo_scale(cr.get(), pw / sh.sheetW, ph / sh.sheetH);
    for (int k = 1; k <= sh.frames; ++k) {
        const double ox = ((k - 1) % sh.columns) * sh.frameW;
        const double oy = ((k - 1) / sh.columns) * sh.frameH;
        cairo_save(cr.get());
        // Only what the drawing changes may come near the rim; what stays as it is there (a
        // sink's pedestal, say) is shown by the big picture or the still around the sprite.
        cairo_rectangle(cr.get(), ox + kCellMargin, oy + kCellMargin, sh.frameW - 2 * kCellMargin,
                        sh.frameH - 2 * kCellMargin);
        cairo_clip(cr.get());
        // Brings the sprite's top left corner to the cell's. With a centre at 350, frames 200 wide
        // and 4 columns, frame 6 has ox = 200 and the shift is 200 - 250 = -50, which takes canvas
        // x 250 to 200. The cell's clip is in sheet coordinates, so it has to be set before this
        // move.
        cairo_translate(cr.get(), ox - (sh.centre.x - sh.frameW / 2),
                        oy - (sh.centre.y - sh.frameH / 2));
        clip_to_visible_page(cr.get());
        if (patch) {
            cairo_save(cr.get());
            // Undoes the offset and scale of work_surface, so that patch and mask line up with the
            // canvas. The patch goes on before the frame, or it would paint over the new pose;
            // without it, the resting object in the big picture would show behind a moving one.
            cairo_translate(cr.get(), kWorkLeft, kWorkTop);
            cairo_scale(cr.get(), 1.0 / scale, 1.0 / scale);
            cairo_set_source_surface(cr.get(), patch.get(), 0, 0);
            cairo_mask_surface(cr.get(), mask.get(), 0, 0);
            cairo_restore(cr.get());
        }
        o.draw(Ctx{cr.get(), kOutline}, k);
        cairo_restore(cr.get());
    }
    return write_png(s.get(), file_at(dir / sh.file, scale));
}

bool render_sheet(const RoomArt& room, int index, const fs::path& dir) {
    return render_sheet_at(room, index, dir, 1) && render_sheet_at(room, index, dir, 2);
}

// The object alone, centred on a white rounded tile.
bool render_tile(const PlainDraw& draw, int size, const fs::path& file) {
    // An unbounded recording of the drawing, made only to measure how far its ink reaches.
    Surface rec(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr));
    {
        Context cr(cairo_create(rec.get()));
        draw(Ctx{cr.get(), kOutline});
    }
    double x = 0, y = 0, w = 1, h = 1;
    cairo_recording_surface_ink_extents(rec.get(), &x, &y, &w, &h);
    for (int scale : {1, 2}) {
        const double px = size * scale;
        Surface s = make_surface(int(px), int(px));
        Context cr(cairo_create(s.get()));
        cairo_t* c = cr.get();
        const double unit = px / size;
        const double inset = 3 * unit;
        Ctx tile{c, 2.5 * unit};
        rrect(tile, inset, inset, px - 2 * inset, px - 2 * inset, size * 0.19 * unit);
        set(tile, pal::white);
        cairo_fill_preserve(c);
        stroke_line(tile, hex(0xe6d8c3), 2.5 * unit);
        const double room = px * 0.76;
        // The smaller ratio fits the whole object into 76% of the tile. For size 128 at scale 1
        // that is 97.28, so ink of 200 x 100 gets fit = 0.4864. The outline is passed as 3 /
        // 0.4864, about 6.2, and shrinks back to 3 pixels on the tile; the clamp bounds it for
        // very small or very large objects.
        const double fit = std::min(room / w, room / h);
        cairo_translate(c, px / 2, px / 2);
        cairo_scale(c, fit, fit);
        cairo_translate(c, -(x + w / 2), -(y + h / 2));
        draw(Ctx{c, std::clamp(3.0 * unit / fit, 1.5, 12.0)});
        fs::path out = scale == 1 ? file : with_suffix(file, "@2x");
        if (!write_png(s.get(), out)) return false;
    }
    return true;
}

// Covers text between tags, which is how it is used; quotes would matter in attributes. UTF-8
// words pass through whole, since the bytes of a multi-byte character never equal these signs.
std::string xml_text(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else
            out += ch;
    }
    return out;
}

std::string number(double v) {
    // Six decimals come out, so 12.500000 becomes 12.5 and 256.000000 becomes 256. Trimming stops
    // at the point, so 100 keeps its own zeros.
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

bool write_word_list(const RoomArt& room, const fs::path& dir) {
    std::ofstream out(dir / "data.xml", std::ios::binary);
    out << "<words>\n";
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        // The overlay's item counts from 1 while i counts from 0. Items without the overlay still
        // get its three elements, left empty.
        const bool hasOverlay = room.overlay && room.overlay->item == int(i + 1);
        out << "  <item>\n";
        out << "    <icon>icon_" << o.id << ".png</icon>\n";
        out << "    <overlay>" << (hasOverlay ? room.overlay->file : "") << "</overlay>\n";
        out << "    <english>" << xml_text(o.english) << "</english>\n";
        out << "    <malay>" << xml_text(o.malay) << "</malay>\n";
        out << "    <chinese>" << xml_text(o.chinese) << "</chinese>\n";
        out << "    <overlayX>" << (hasOverlay ? number(room.overlay->rect.cx) : "")
            << "</overlayX>\n";
        out << "    <overlayY>" << (hasOverlay ? number(room.overlay->rect.cy) : "")
            << "</overlayY>\n";
        out << "  </item>\n";
    }
    out << "</words>\n";
    return bool(out);
}

}  // namespace

int pixels(double canvasSize) {
    return int(std::floor(canvasSize + 0.5));
}

bool render_room(const RoomArt& room, const fs::path& assets) {
    const fs::path dir = assets / room.name;
    const fs::path quiz = assets / "quiz";
    fs::create_directories(dir);
    fs::create_directories(quiz);
    bool ok = render_big_picture(room, dir);
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
        const ObjectArt& o = room.objects[i];
        if (o.still) {
            PlainDraw still =
                o.stillDraw ? o.stillDraw : PlainDraw([&](const Ctx& c) { o.draw(c, 1); });
            // The call stands before `&& ok` so that it runs even after a failure; with ok first,
            // one unwritable file would stop those after it.
            ok = render_rect(o.still->rect, still, dir / o.still->file) && ok;
        }
        if (o.sheet) ok = render_sheet(room, int(i), dir) && ok;
        PlainDraw icon = o.icon        ? o.icon
                         : o.stillDraw ? o.stillDraw
                                       : PlainDraw([&](const Ctx& c) { o.draw(c, 1); });
        ok = render_tile(icon, 128, dir / ("icon_" + o.id + ".png")) && ok;
        ok = render_tile(icon, 200, quiz / ("pic_" + o.id + ".png")) && ok;
    }
    if (room.pattern) {
        const Pattern& p = *room.pattern;
        for (int n = 1; n <= p.count; ++n) {
            ok = render_rect(
                     p.rect, [&](const Ctx& c) { p.draw(c, n); },
                     dir / (p.prefix + std::to_string(n) + ".png")) &&
                 ok;
        }
    }
    if (room.overlay) {
        // The overlay lies in front of the right page too, so it keeps its own clip: only
        // the object's silhouette is drawn.
        const Overlay& ov = *room.overlay;
        ok = render_rect(ov.rect, ov.draw, dir / ov.file) && ok;
    }
    return write_word_list(room, dir) && ok;
}

}  // namespace room_art
