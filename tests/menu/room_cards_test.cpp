// Each room card of the menu is a view of its room: the card's picture, seen coarsely, is the
// room's left page as the room shows it at rest, and looks less like any other room.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/common/diagnostics.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/offscreen_canvas.h"
#include "scenes/common/app_context.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/support/test_app.h"

namespace lv {
namespace {

using test::pixelAt;

// Where the card shows the room: its view box in the 205 x 392 picture, and the part of the
// 512 x 768 page that fills it (the page's full height, the middle of what the binder leaves).
constexpr double kBoxLeft = 7, kBoxTop = 68, kBoxW = 191, kBoxH = 316;
constexpr double kViewScale = kBoxH / 768;
constexpr double kPageLeft = (475.5 - kBoxW / kViewScale) / 2;
// Kept clear of the card's rounded outline and the band's edge.
constexpr double kInset = 8;
constexpr int kColumns = 8, kRows = 14;
constexpr double kBound = 5;

using Cells = std::vector<std::array<double, 3>>;

// Mean colour of each cell of a grid laid over a rectangle of the surface.
Cells cells(SDL_Surface* s, double left, double top, double w, double h) {
    Cells out;
    for (int row = 0; row < kRows; ++row) {
        for (int col = 0; col < kColumns; ++col) {
            std::array<double, 3> sum{};
            int n = 0;
            const int x0 = static_cast<int>(left + w * col / kColumns);
            const int x1 = static_cast<int>(left + w * (col + 1) / kColumns);
            const int y0 = static_cast<int>(top + h * row / kRows);
            const int y1 = static_cast<int>(top + h * (row + 1) / kRows);
            for (int y = y0; y < y1; ++y) {
                for (int x = x0; x < x1; ++x) {
                    const Color c = pixelAt(s, x, y);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    ++n;
                }
            }
            for (double& v : sum) v /= std::max(n, 1);
            out.push_back(sum);
        }
    }
    return out;
}

// Mean difference per channel, 0 to 255.
double difference(const Cells& a, const Cells& b) {
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int ch = 0; ch < 3; ++ch) total += std::abs(a[i][ch] - b[i][ch]);
    }
    return total / (a.size() * 3);
}

struct Room {
    const char* scene;
    const char* card;
};
constexpr Room kRooms[] = {{"Living Hall", "Menu/livingroom.png"},
                           {"Bedroom", "Menu/bedroom.png"},
                           {"Bathroom", "Menu/bathroom.png"},
                           {"Kitchen", "Menu/kitchen.png"},
                           {"Garden", "Menu/garden.png"}};

// The room's page at rest, drawn by the desktop renderer, reduced to the grid.
Cells roomPage(const std::string& scene) {
    test::TestApp app;
    app.context().standardSceneChange(scene);
    app.advance(3000);
    // A first visit of the Living Hall opens its tutorial over the page: a touch closes it.
    app.tap(256, 700);
    app.advance(1000);
    Diagnostics diagnostics;
    FontLibrary fonts(diagnostics);
    std::string error;
    auto canvas = OffscreenCanvas::create(fonts, diagnostics, error);
    if (!canvas) {
        ADD_FAILURE() << error;
        return {};
    }
    canvas->render(app.headless().engine(), LUMAVOC_SOURCE_DIR "/assets");
    const double inset = kInset / kViewScale;
    return cells(canvas->surface(), kPageLeft + inset, inset, kBoxW / kViewScale - 2 * inset,
                 768 - 2 * inset);
}

TEST(RoomCards, EachCardShowsItsOwnRoom) {
    std::vector<Cells> pages;
    for (const Room& room : kRooms) pages.push_back(roomPage(room.scene));
    for (std::size_t i = 0; i < std::size(kRooms); ++i) {
        const std::string file = std::string(LUMAVOC_SOURCE_DIR "/assets/") + kRooms[i].card;
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << file << ": " << IMG_GetError();
        SDL_Surface* card = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(picture);
        ASSERT_NE(card, nullptr);
        const Cells view = cells(card, kBoxLeft + kInset, kBoxTop + kInset, kBoxW - 2 * kInset,
                                 kBoxH - 2 * kInset);
        SDL_FreeSurface(card);
        const double own = difference(view, pages[i]);
        // Resampling and the outlines thinned by it leave a few levels; another room, or the
        // room before its objects moved, leaves far more.
        EXPECT_LT(own, kBound) << kRooms[i].card << " no longer shows " << kRooms[i].scene
                               << " (difference " << own << ")"
                               << ": run the menu picture generator after the room generator";
        for (std::size_t j = 0; j < std::size(kRooms); ++j) {
            if (j == i) continue;
            EXPECT_LT(own, difference(view, pages[j]))
                << kRooms[i].card << " looks more like " << kRooms[j].scene;
        }
    }
}

}  // namespace
}  // namespace lv
