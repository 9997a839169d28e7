// How long the desktop renderer takes to draw one frame of a full room-like page into the
// software surface that `shot` uses (the window's GPU renderer is faster still).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/common/diagnostics.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/offscreen_canvas.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

using namespace lv;

// Writes a PNG of a single colour, so the page can be drawn without the shipped assets. SDL must
// already be set up, and the surface is freed here once saved.
void writePng(const std::string& file, int w, int h, Color c) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
}

// A page laid out like a room: two large pictures, six tinted object buttons with captions, four
// running sprites, a boxed text and a labelled button. The picture names must match the files
// Bench writes.
class PageScene : public Scene {
  public:
    explicit PageScene(Timeline& timeline) : timeline_(timeline) {}
    void create(const SceneParams&) override {
        GroupNode& v = view();
        addImage(v, "room.png", {1024, 768}, {512, 384});
        addImage(v, "page.png", {480, 700}, {760, 384});
        for (int i = 0; i < 6; ++i) {
            // Fills two columns and three rows, left to right. For i = 3 the remainder 1 gives x =
            // 860 and the whole division 3 / 2 = 1 gives y = 370.
            const Point at{660.0 + (i % 2) * 200, 170.0 + (i / 2) * 200};
            auto b = addButton(v, {.normalImage = "object.png",
                                   .pressedImage = "object.png",
                                   .size = {150, 150},
                                   .at = at});
            b->tint = {160, 160, 160, 255};
            // Only the button at the left of the middle row is turned, so a frame includes one
            // rotated picture.
            b->rotation = i == 2 ? 8 : 0;
            // The captions alternate between Latin and Chinese script, so both kinds of glyph are
            // drawn.
            addText(v, i % 2 ? "Katil" : "床", {at.x, at.y + 90},
                    {.fontSize = 26, .color = kBlack});
        }
        // The sheet measures 642.5 by 200 and a frame 128.5 by 100, which makes 5 columns and 2
        // rows, the 10 frames. The file itself is 643 pixels wide, since a surface has whole
        // pixels.
        SpriteSheetSpec sheet{"sheet.png", 128.5, 100, 10, 642.5, 200};
        for (int i = 0; i < 4; ++i) {
            addSprite(v, timeline_, sheet, SpriteSequenceSpec::consecutive(1, 10, 1000, 100),
                      {120.0 + i * 120, 500});
        }
        addText(v, "Tap each object in the room to hear its name.", {250, 700},
                {.fontSize = 20, .color = kBlack, .box = Size{400, 80}});
        addButton(v, {.normalImage = "button.png",
                      .pressedImage = "button.png",
                      .size = {185.33, 74.7},
                      .at = {890.88, 34},
                      .label = "Menu",
                      .labelSize = 22});
    }

  private:
    Timeline& timeline_;
};

// Holds all that one benchmark run needs. Members are built in the order declared, so the SDL
// libraries are up before the fonts and before the constructor's body writes its pictures; they
// are taken down in reverse, after the canvas and fonts.
struct Bench {
    Bench() {
        // The process id keeps two benchmark processes running at once out of each other's folder.
        dir =
            std::filesystem::temp_directory_path() / ("lumavoc-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        writePng((dir / "room.png").string(), 1024, 768, {200, 180, 150, 255});
        writePng((dir / "page.png").string(), 480, 700, {250, 250, 240, 255});
        writePng((dir / "object.png").string(), 150, 150, {90, 140, 200, 255});
        writePng((dir / "button.png").string(), 185, 75, {220, 90, 60, 255});
        writePng((dir / "sheet.png").string(), 643, 200, {60, 160, 90, 255});
        // The factory captures this, so a Bench must stay where it was built; the benchmarks keep
        // it as a local.
        engine.scenes().add("page",
                            [this] { return std::make_unique<PageScene>(engine.timeline()); });
        engine.scenes().goTo("page");
        std::string error;
        // On failure the canvas is null, and each benchmark tests for that before drawing.
        canvas = OffscreenCanvas::create(fonts, diagnostics, error);
    }
    ~Bench() {
        canvas.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    SdlLibraries libraries{0};
    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    Engine engine;
    std::unique_ptr<OffscreenCanvas> canvas;
};

// Times moving the clock on by one frame at 30 fps and drawing the page. The setup and the first
// draw lie outside the loop and are not counted.
void BM_FullPageFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    bench.canvas->render(bench.engine, bench.dir.string());  // pictures and texts cached
    double t = 0;
    for (auto _ : state) {
        t += 1000.0 / 30;
        bench.engine.advanceTo(t);  // the sprites move on each frame
        bench.canvas->render(bench.engine, bench.dir.string());
    }
}
BENCHMARK(BM_FullPageFrame)->Unit(benchmark::kMillisecond);

// The same page mid-way through fading in, every element on one tween, as a room's pictures
// fade in together on entering it.
void BM_FadingPageFrame(benchmark::State& state) {
    Bench bench;
    if (!bench.canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    // The clock starts halfway, at 5,000,000 ms, and moves about 33.3 ms per iteration, which
    // leaves some 150,000 frames before the fade would end.
    constexpr double kFadeMs = 1e7;  // long enough to stay mid-fade over every iteration
    for (Node* node : bench.engine.drawList()) {
        node->alpha = 0;
        bench.engine.timeline().tween(node->shared_from_this(), {.alpha = 1}, 0, kFadeMs);
    }
    double t = kFadeMs / 2;
    bench.engine.advanceTo(t);
    bench.canvas->render(bench.engine, bench.dir.string());  // pictures and texts cached
    for (auto _ : state) {
        t += 1000.0 / 30;
        bench.engine.advanceTo(t);
        bench.canvas->render(bench.engine, bench.dir.string());
    }
}
BENCHMARK(BM_FadingPageFrame)->Unit(benchmark::kMillisecond);

// Times a draw together with saving it as a PNG. The clock stands still, so each round draws the
// same moment and writes to the same file. There is no draw before the loop, so the first round
// also pays for filling the caches.
void BM_FullPageShotToPng(benchmark::State& state) {
    Bench bench;
    if (!bench.canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    const std::string file = (bench.dir / "shot.png").string();
    std::string error;
    for (auto _ : state) {
        bench.canvas->render(bench.engine, bench.dir.string());
        bench.canvas->savePng(file, error);
    }
}
BENCHMARK(BM_FullPageShotToPng)->Unit(benchmark::kMillisecond);

}  // namespace
