// The shipped room pictures line up with one another as the room scene lays them out: a
// sprite's first frame shows what lay there before the tap, no sprite cell cuts its drawing,
// and the glowing overlays change the screen enough to be seen at their faint strength.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/room_layout.h"
#include "scenes/rooms/word_list.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

const std::string kAssets = LUMAVOC_SOURCE_DIR "/assets";

// The binder lies over the left page from here on, and sprites are drawn in front of it: what
// reaches past this line would show over the binder.
constexpr double kBinderLeft = 475.5;
constexpr int kPageW = 512, kPageH = 768;

// An RGBA picture in memory, premultiplied so that smoothing and blending need no care.
struct Picture {
    int w = 0, h = 0;
    std::vector<float> px;  // r, g, b, a in 0..1, premultiplied
    const float* at(int x, int y) const { return &px[(std::size_t(y) * w + x) * 4]; }
    float alpha(int x, int y) const { return at(x, y)[3]; }
};

std::optional<Picture> loadPicture(const std::string& file) {
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Picture p;
    p.w = s->w;
    p.h = s->h;
    p.px.resize(std::size_t(p.w) * p.h * 4);
    for (int y = 0; y < p.h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch;
        for (int x = 0; x < p.w; ++x) {
            const float a = row[x * 4 + 3] / 255.0f;
            float* out = &p.px[(std::size_t(y) * p.w + x) * 4];
            for (int ch = 0; ch < 3; ++ch) out[ch] = row[x * 4 + ch] / 255.0f * a;
            out[3] = a;
        }
    }
    SDL_FreeSurface(s);
    return p;
}

// The left page as the screen shows it, one pixel a point, opaque; only the pixels from
// (x0, y0) to (x1, y1) are drawn.
struct Page {
    int x0 = 0, y0 = 0, x1 = kPageW, y1 = kPageH;
    std::vector<float> rgb = std::vector<float>(std::size_t(kPageW) * kPageH * 3, 1.0f);
    float* at(int x, int y) { return &rgb[(std::size_t(y) * kPageW + x) * 3]; }
    const float* at(int x, int y) const { return &rgb[(std::size_t(y) * kPageW + x) * 3]; }
};

struct Box {
    double left, top, w, h;
    static Box around(Point centre, Size size) {
        return {centre.x - size.w / 2, centre.y - size.h / 2, size.w, size.h};
    }
};

// Draws the part `from` (in the picture's pixels) of a picture stretched over `to` (canvas
// points), smoothed, the way the renderer does; `alpha` scales the picture's opacity.
void draw(Page& page, const Picture& pic, Box from, Box to, float alpha = 1) {
    const int x0 = std::max(page.x0, int(std::floor(to.left)));
    const int x1 = std::min(page.x1, int(std::ceil(to.left + to.w)));
    const int y0 = std::max(page.y0, int(std::floor(to.top)));
    const int y1 = std::min(page.y1, int(std::ceil(to.top + to.h)));
    // Sampling keeps half a pixel inside the part, so a neighbouring cell never bleeds in.
    const double uMin = from.left + 0.5, uMax = from.left + from.w - 0.5;
    const double vMin = from.top + 0.5, vMax = from.top + from.h - 0.5;
    for (int y = y0; y < y1; ++y) {
        const double cy = y + 0.5;
        if (cy < to.top || cy >= to.top + to.h) continue;
        const double v = std::clamp(from.top + (cy - to.top) / to.h * from.h, vMin, vMax) - 0.5;
        const int vy = std::clamp(int(std::floor(v)), 0, pic.h - 1);
        const int vy2 = std::min(vy + 1, pic.h - 1);
        const float fy = float(v - std::floor(v));
        for (int x = x0; x < x1; ++x) {
            const double cx = x + 0.5;
            if (cx < to.left || cx >= to.left + to.w) continue;
            const double u =
                std::clamp(from.left + (cx - to.left) / to.w * from.w, uMin, uMax) - 0.5;
            const int ux = std::clamp(int(std::floor(u)), 0, pic.w - 1);
            const int ux2 = std::min(ux + 1, pic.w - 1);
            const float fx = float(u - std::floor(u));
            float s[4];
            for (int ch = 0; ch < 4; ++ch) {
                const float top = pic.at(ux, vy)[ch] * (1 - fx) + pic.at(ux2, vy)[ch] * fx;
                const float bottom = pic.at(ux, vy2)[ch] * (1 - fx) + pic.at(ux2, vy2)[ch] * fx;
                s[ch] = (top * (1 - fy) + bottom * fy) * alpha;
            }
            float* d = page.at(x, y);
            for (int ch = 0; ch < 3; ++ch) d[ch] = s[ch] + d[ch] * (1 - s[3]);
        }
    }
}

void drawWhole(Page& page, const Picture& pic, Box to, float alpha = 1) {
    draw(page, pic, {0, 0, double(pic.w), double(pic.h)}, to, alpha);
}

// Where frame n lies in the sheet's pixels: the sheet's pixels are spread over its size in
// points, so cells are cut in points.
Box cellPixels(const SpriteSheetSpec& sheet, const Picture& pic, int frame) {
    const double sx = pic.w / sheet.sheetWidth, sy = pic.h / sheet.sheetHeight;
    return {sheet.frameLeft(frame) * sx, sheet.frameTop(frame) * sy, sheet.frameWidth * sx,
            sheet.frameHeight * sy};
}

// Largest channel difference of one pixel, in 0..255.
int difference(const Page& a, const Page& b, int x, int y) {
    float worst = 0;
    for (int ch = 0; ch < 3; ++ch)
        worst = std::max(worst, std::abs(a.at(x, y)[ch] - b.at(x, y)[ch]));
    return int(std::lround(worst * 255));
}

const std::vector<const RoomDefinition*>& rooms() {
    static const std::vector<const RoomDefinition*> all{&livingHallDefinition(),
                                                        &bedroomDefinition(), &bathroomDefinition(),
                                                        &kitchenDefinition(), &gardenDefinition()};
    return all;
}

const StaticImage* stillNamed(const RoomDefinition& room, const std::string& name) {
    for (const auto& s : room.stills)
        if (s.name == name) return &s;
    return nullptr;
}

std::string inRoom(const RoomDefinition& room, const std::string& file) {
    return kAssets + "/" + room.name + "/" + file;
}

// The still that lies where a sprite plays: the one its tap hides, or the one it plays over
// (the lamp and the stove keep theirs).
const StaticImage* stillUnder(const RoomDefinition& room, const RoomObject& object) {
    if (!object.hidesStill.empty()) return stillNamed(room, object.hidesStill);
    const Box sprite =
        Box::around(object.spriteCentre, {object.sheet.frameWidth, object.sheet.frameHeight});
    for (const auto& s : room.stills) {
        const Box b = Box::around(s.centre, s.size);
        const double overlapW =
            std::min(b.left + b.w, sprite.left + sprite.w) - std::max(b.left, sprite.left);
        const double overlapH =
            std::min(b.top + b.h, sprite.top + sprite.h) - std::max(b.top, sprite.top);
        if (overlapW > 0.6 * sprite.w && overlapH > 0.6 * sprite.h) return &s;
    }
    return nullptr;
}

TEST(AssetManifestPicturesTest, FirstFrameOfEverySpriteShowsWhatLayThereBefore) {
    // Smoothing of the stretched pictures moves edges by a fraction of a pixel; anything a
    // child could see (a shift, a different pose) changes many pixels by much more.
    constexpr int kClearlyDifferent = 48;
    constexpr double kMostPixelsChanged = 0.004;
    for (const RoomDefinition* room : rooms()) {
        const auto big = loadPicture(inRoom(*room, "big_picture.png"));
        ASSERT_TRUE(big) << room->name;
        for (const RoomObject& object : room->objects) {
            if (object.effect != TapEffect::Sprite) continue;
            const SpriteSheetSpec& sheet = object.sheet;
            const auto frames = loadPicture(inRoom(*room, sheet.file));
            ASSERT_TRUE(frames) << sheet.file;
            const StaticImage* still = stillUnder(*room, object);
            const Box spriteBox =
                Box::around(object.spriteCentre, {sheet.frameWidth, sheet.frameHeight});
            // Compared where the sprite or the still lies, on the part of the page left visible.
            Box region = spriteBox;
            if (still) {
                const Box s = Box::around(still->centre, still->size);
                const double right = std::max(region.left + region.w, s.left + s.w);
                const double bottom = std::max(region.top + region.h, s.top + s.h);
                region.left = std::min(region.left, s.left);
                region.top = std::min(region.top, s.top);
                region.w = right - region.left;
                region.h = bottom - region.top;
            }
            Page before, after;
            for (Page* p : {&before, &after}) {
                p->x0 = std::max(0, int(region.left));
                p->y0 = std::max(0, int(region.top));
                p->x1 = std::min(int(kBinderLeft), int(region.left + region.w));
                p->y1 = std::min(kPageH, int(region.top + region.h));
                drawWhole(*p, *big, {0, 0, 512, 768});
            }
            std::optional<Picture> stillPic;
            if (still) {
                stillPic = loadPicture(inRoom(*room, still->file));
                ASSERT_TRUE(stillPic) << still->file;
                drawWhole(before, *stillPic, Box::around(still->centre, still->size));
                if (object.hidesStill.empty())
                    drawWhole(after, *stillPic, Box::around(still->centre, still->size));
            }
            draw(after, *frames, cellPixels(sheet, *frames, 1), spriteBox);

            int compared = 0, changed = 0;
            long total = 0;
            for (int y = before.y0; y < before.y1; ++y)
                for (int x = before.x0; x < before.x1; ++x) {
                    const int d = difference(before, after, x, y);
                    ++compared;
                    total += d;
                    if (d > kClearlyDifferent) ++changed;
                }
            const double share = compared ? double(changed) / compared : 0;
            std::printf("%s / %s: %d of %d pixels clearly change (%.2f%%), mean %.2f\n",
                        room->name.c_str(), sheet.file.c_str(), changed, compared, 100 * share,
                        compared ? double(total) / compared : 0.0);
            EXPECT_LE(share, kMostPixelsChanged)
                << room->name << " / " << sheet.file << ": " << changed << " of " << compared
                << " pixels change when the sprite starts";
        }
    }
}

TEST(AssetManifestPicturesTest, NoSpriteCellHasItsDrawingOnItsEdge) {
    // The renderer smooths up to the cell's edge: what is drawn there is cut off on screen.
    constexpr float kFaint = 8 / 255.0f;
    for (const RoomDefinition* room : rooms()) {
        for (const RoomObject& object : room->objects) {
            if (object.effect != TapEffect::Sprite) continue;
            const SpriteSheetSpec& sheet = object.sheet;
            const auto pic = loadPicture(inRoom(*room, sheet.file));
            ASSERT_TRUE(pic) << sheet.file;
            int cut = 0, firstFrame = 0;
            for (int frame = 1; frame <= sheet.frameCount; ++frame) {
                const Box cell = cellPixels(sheet, *pic, frame);
                const int x0 = int(std::floor(cell.left)), y0 = int(std::floor(cell.top));
                const int x1 = std::min(pic->w, int(std::ceil(cell.left + cell.w))) - 1;
                const int y1 = std::min(pic->h, int(std::ceil(cell.top + cell.h))) - 1;
                int here = 0;
                for (int x = x0; x <= x1; ++x)
                    here += (pic->alpha(x, y0) > kFaint) + (pic->alpha(x, y1) > kFaint);
                for (int y = y0 + 1; y < y1; ++y)
                    here += (pic->alpha(x0, y) > kFaint) + (pic->alpha(x1, y) > kFaint);
                if (here && !firstFrame) firstFrame = frame;
                cut += here;
            }
            EXPECT_EQ(cut, 0) << room->name << " / " << sheet.file << ": " << cut
                              << " edge pixels drawn, first in frame " << firstFrame;
        }
    }
}

// The overlay blink shows the overlay picture under a white tint of alpha 50 of 255 at most.
TEST(AssetManifestPicturesTest, GlowingOverlaysChangeAQuarterOfTheirObjectAtTheirPeak) {
    constexpr float kTintAlpha = 50 / 255.0f;
    constexpr int kSeen = 30;
    constexpr double kShareSeen = 0.25;
    for (const RoomDefinition* room : rooms()) {
        if (!room->overlaySize) continue;
        test::ConsoleLines console;
        const auto xml = loadXml(kAssets + "/" + wordListPath(room->name), &console);
        ASSERT_TRUE(xml) << room->name;
        const WordList words = WordList::read(*xml);
        const WordItem* item = nullptr;
        for (std::size_t k = 1; k <= WordList::kItems; ++k)
            if (words.item(k) && !overlayAsset(room->name, words.item(k)).empty())
                item = words.item(k);
        ASSERT_TRUE(item && item->overlayCentre()) << room->name;
        const auto overlay = loadPicture(kAssets + "/" + overlayAsset(room->name, item));
        const auto big = loadPicture(inRoom(*room, "big_picture.png"));
        ASSERT_TRUE(overlay && big) << room->name;
        const Box overlayBox = Box::around(*item->overlayCentre(), *room->overlaySize);

        // The room at rest, with and without the overlay at its peak, in drawing order: the
        // stills and the first pattern picture lie in front of it.
        auto compose = [&](bool glowing, Page& page) {
            drawWhole(page, *big, {0, 0, 512, 768});
            if (glowing) drawWhole(page, *overlay, overlayBox, kTintAlpha);
            for (const auto& s : room->stills) {
                if (const auto pic = loadPicture(inRoom(*room, s.file)))
                    drawWhole(page, *pic, Box::around(s.centre, s.size));
            }
            if (room->pattern) {
                if (const auto pic = loadPicture(inRoom(*room, room->pattern->prefix + "2.png")))
                    drawWhole(page, *pic, Box::around(room->pattern->centre, room->pattern->size));
            }
        };
        Page rest, peak, silhouette;
        compose(false, rest);
        compose(true, peak);
        // The object's area: where the overlay picture covers the page (drawn white on black).
        Picture coverage = *overlay;
        for (std::size_t i = 0; i < coverage.px.size(); i += 4)
            coverage.px[i] = coverage.px[i + 1] = coverage.px[i + 2] = coverage.px[i + 3];
        for (auto& v : silhouette.rgb) v = 0;
        drawWhole(silhouette, coverage, overlayBox);
        int area = 0, seen = 0;
        for (int y = 0; y < kPageH; ++y)
            for (int x = 0; x < int(kBinderLeft); ++x) {
                if (silhouette.at(x, y)[0] <= 0) continue;
                ++area;
                if (difference(rest, peak, x, y) >= kSeen) ++seen;
            }
        const double share = area ? double(seen) / area : 0;
        std::printf("%s overlay: %d of %d pixels change by %d or more (%.1f%%)\n",
                    room->name.c_str(), seen, area, kSeen, 100 * share);
        EXPECT_GE(share, kShareSeen) << room->name << ": " << seen << " of " << area;
    }
}

}  // namespace
}  // namespace lv
