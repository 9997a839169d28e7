// The five tall room cards of the menu: a view of each room under a dark name band. The view is
// the room's own left page, composed by the room generator from the pictures it wrote, so a card
// always shows the room a tap opens; run the room generator first.
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string>

#include "art.h"
#include "preview.hpp"
#include "widgets.h"

namespace ui_art {
namespace {

// Card body inside the 205 x 392 picture; the app writes the room name at y 36.
constexpr double kCardX = 7, kCardY = 4, kCardW = 191, kCardH = 380, kBandH = 64;
constexpr double kSceneW = kCardW, kSceneH = kCardH - kBandH;  // scene box in local units

// The room page is 512 x 768 canvas points, of which the binder leaves x 0 to 475.5 in view; the
// card shows the page's full height and the middle of that visible part.
constexpr double kPageH = 768, kPageVisibleW = 475.5;
constexpr double kViewScale = kSceneH / kPageH;
constexpr double kViewLeft = (kPageVisibleW - kSceneW / kViewScale) / 2;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SharedSurface = std::shared_ptr<cairo_surface_t>;

// The room's left page at rest, as the room scene shows it once its entrance is over.
SharedSurface composeRoomPage(const room_art::RoomArt& room, const std::string& assetsDir) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("ui_art-page-" + std::to_string(::getpid()) + ".png");
    if (!room_art::write_preview(room, assetsDir, 0, file)) return nullptr;
    cairo_surface_t* page = cairo_image_surface_create_from_png(file.c_str());
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (cairo_surface_status(page) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(page);
        return nullptr;
    }
    return SharedSurface(page, SurfaceDeleter{});
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb c, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    setColor(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void roomView(cairo_t* cr, cairo_surface_t* page) {
    const double pixelsPerPoint = cairo_image_surface_get_height(page) / kPageH;
    cairo_save(cr);
    cairo_scale(cr, kViewScale / pixelsPerPoint, kViewScale / pixelsPerPoint);
    cairo_set_source_surface(cr, page, -kViewLeft * pixelsPerPoint, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
}

struct RoomCard {
    std::string file;  // picture name without ".png"
    bool lockable;
    Rgb band;
    std::function<room_art::RoomArt()> room;
};

struct CardView {
    RoomCard card;
    SharedSurface page;
};

void drawCard(cairo_t* cr, const CardView& view) {
    const RoomCard& card = view.card;
    roundedRect(cr, kCardX, kCardY, kCardW, kCardH, 18);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_save(cr);
    cairo_translate(cr, kCardX, kCardY + kBandH);
    roomView(cr, view.page.get());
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

int addRoomCards(std::vector<PictureJob>& jobs, const std::string& assetsDir) {
    const std::vector<RoomCard> cards = {
        {"livingroom", false, mix(palette::tomato, palette::outline, 0.35),
         room_art::make_living_hall},
        {"bedroom", true, mix(palette::lilac, palette::outline, 0.45), room_art::make_bedroom},
        {"bathroom", true, mix(palette::teal, palette::outline, 0.4), room_art::make_bathroom},
        {"kitchen", true, mix(palette::wood, palette::outline, 0.3), room_art::make_kitchen},
        {"garden", true, mix(palette::moss, palette::outline, 0.3), room_art::make_garden},
    };
    const double w = 205, h = 391.5;
    int failures = 0;
    for (const auto& card : cards) {
        const room_art::RoomArt room = card.room();
        const CardView view{card, composeRoomPage(room, assetsDir)};
        if (!view.page) {
            std::cerr << "ui_art: cannot compose the page of " << room.name << " from " << assetsDir
                      << "; its card is left as it is\n";
            ++failures;
            continue;
        }
        auto draw = [view](cairo_t* cr, double, double) { drawCard(cr, view); };
        addButtonPair(jobs, "Menu/" + card.file + ".png", "Menu/" + card.file + "_over.png", w, h,
                      true, draw);
        if (!card.lockable) continue;
        jobs.push_back(
            {"Menu/" + card.file + "_lock.png", w, h, true, [view](cairo_t* cr, double pw, double) {
                 drawCard(cr, view);
                 desaturateAndDarken(cr, 0.62);
                 padlock(cr, pw / 2, kCardY + kBandH + kSceneH / 2, 78);
             }});
    }
    return failures;
}

}  // namespace ui_art
