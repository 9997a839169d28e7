// The app in a browser page: the desktop backend's window, renderer, text and sound on the
// page's canvas, with the browser owning the loop. Each display frame runs one pass of the
// window loop; nothing sleeps and nothing runs on another thread.
#include <SDL.h>
#include <emscripten.h>

#include <cctype>
#include <deque>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/common/waiting_music.h"
#include "platform/engine/engine.h"
#include "platform/headless/dump.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "platform/sdl/browser/browser_backend.h"
#include "platform/sdl/browser/browser_pictures.h"
#include "platform/sdl/browser/browser_storage.h"
#include "platform/sdl/browser/pack_loader.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sound/sdl_sound.h"
#include "platform/sdl/window/app_window.h"
#include "platform/sdl/window/sdl_system.h"
#include "platform/sdl/window/window_loop.h"
#include "platform/services/mt_random.h"
#include "platform/services/overlay_ad_banner.h"
#include "platform/services/services.h"

namespace lv {

namespace {

// The page's console: each line on standard output, which the page shows in the browser's
// console as it comes.
class PageConsole : public Console {
  public:
    void print(const std::string& line) override { std::cout << line << std::endl; }
};

// Where the page keeps things in its module's file system.
constexpr const char* kDocumentsDir = "/data";
constexpr const char* kTempDir = "/tmp/lumavoc";
constexpr const char* kBootPack = "/packs/menu.pack";
// The rest of the menu's share (tools/web/make-packs): what no screen draws before a tap.
constexpr const char* kMenuLaterPack = "menu-later";
constexpr const char* kMenuScene = "menu";
// At least one picture per frame, then until this much of the frame has gone.
constexpr double kWarmingMsPerFrame = 4;
// Any size: opening the font's faces is what costs.
constexpr double kSampleTextSize = 24;
// Half of the time after which the menu's tutorial shows and speaks.
constexpr double kSoundWhileWaitingAfterMs = 250;

int pageDensity() {
    return EM_ASM_INT({ return Module.lumavocDensity == 2 ? 2 : 1; });
}

SystemSetup pageSystemSetup(const Options& options) {
    return {options.platform.value_or(nativePlatformName()),
            options.dataDir.value_or(kDocumentsDir), options.tempDir.value_or(kTempDir)};
}

// Everything the page runs on. It lives as long as the page: the browser calls into it after
// main() has returned, so it is made once and never destroyed.
struct PageApp {
    PageApp(const Options& options, AppStarter start, SdlLibraries& video, AppWindow& window)
        : options(options),
          start(std::move(start)),
          window(window),
          video(video),
          diagnostics(&console),
          fonts(diagnostics),
          metrics(fonts),
          pictures(options.assets),
          renderer(window.renderer(), fonts, diagnostics,
                   [this](const std::string& file) { return pictures.load(file); }),
          sound(options.assets, diagnostics, SdlSound::Start::Deferred),
          music(sound, options.assets),
          alerts(metrics),
          system(pageSystemSetup(options), diagnostics, alerts),
          settings(options.settings ? Settings::load(*options.settings, &console) : Settings{}),
          storage(system.documentsDir(), console),
          packs(engine, console, pictures, options.assets, pageDensity()),
          loop(engine, window, renderer, alerts, console, nullptr) {}

    Options options;
    AppStarter start;
    AppWindow& window;
    SdlLibraries& video;
    PageConsole console;
    Diagnostics diagnostics;
    FontLibrary fonts;
    TtfTextMetrics metrics;
    BrowserPictures pictures;
    FrameRenderer renderer;
    SdlSound sound;
    WaitingMusic music;
    AlertPanel alerts;
    SdlSystem system;
    MtRandom random;
    Engine engine;
    Settings settings;
    BrowserStorage storage;
    PackLoader packs;
    WindowLoop loop;
    std::unique_ptr<FacebookClient> facebook;
    std::unique_ptr<Downloader> downloader;
    std::unique_ptr<AdBanner> ads;
    std::unique_ptr<Services> services;
    std::shared_ptr<void> app;
    std::deque<std::string> warming;  // asset paths of pictures to make textures of
    bool firstFrameShown = false;
    bool fontsOpened = false;
    double madeAt = 0;         // when the app was made, in emscripten_get_now() ms
    bool menuToOffer = false;  // the page still wants frames of the menu made last
    double menuMadeAt = 0;     // on the engine's clock
    std::vector<std::function<void()>> prefetchesWaiting;  // see whenPacksHere()
    std::string dumpText;

    void setUp() {
        renderer.setAssetsRoot(options.assets);
        renderer.fixHighResolution(pageDensity() == 2);
        facebook = makeFacebookClient(engine, system, settings, console);
        downloader = makeDownloader(engine, system, console);
        ads = makeOverlayAdBanner(engine);
        services = std::make_unique<Services>(Services{engine, music, system, console, *facebook,
                                                       *downloader, *ads, random, metrics, settings,
                                                       options.assets});
        services->mutedForRun = options.mute;
        services->progressNotSaved = [this] { return storage.memoryOnly(); };
        if (!ensureDirectory(system.tempDir()))
            console.print(system.tempDir() + ": cannot be created");

        engine.onPrefetch = [this](const std::string& path) {
            whenPacksHere([this, path] { renderer.prefetch(path); });
        };
        engine.scenes().onSceneCreated = [this](const std::string& name) {
            if (name == kMenuScene) {
                menuToOffer = true;
                menuMadeAt = engine.timeline().now();
            }
            whenPacksHere([this] {
                if (Scene* scene = engine.scenes().current())
                    renderer.prefetchPicturesOf(scene->view());
            });
        };
        // A room the menu shows open is fetched now, and a tap waits until it is here, so that
        // the room never opens with its pictures still on the way.
        engine.onExpectScene = [this](const std::string& scene) {
            packs.fetch(PackLoader::packOfScene(scene), PackLoader::Need::BeforeTap);
        };
        loop.setHoldTouches([this] { return packs.busy(); });
        packs.setOnArrived([this](const std::string& pack, const std::vector<std::string>& files) {
            music.assetsArrived();
            if (!packs.busy()) {
                for (auto& prefetch : std::exchange(prefetchesWaiting, {})) prefetch();
            }
            // A room's pictures go before the menu's that wait still: a tap may open it.
            std::vector<std::string> found;
            for (const auto& file : files) {
                if (isPicture(file)) found.push_back(PackLoader::assetPathOf(file));
            }
            if (pack == "menu" || pack == kMenuLaterPack)
                warming.insert(warming.end(), found.begin(), found.end());
            else
                warming.insert(warming.begin(), found.begin(), found.end());
        });
        loop.setOnFirstFrame([this] {
            EM_ASM({
                if (Module.lumavocFirstFrame) Module.lumavocFirstFrame();
            });
            firstFrameShown = true;
        });
        loop.setOnFrameDrawn([this] { offerMenuFrame(); });

        // The menu's own pack came with the page; what the menu shows only after a tap, the
        // music, the sharing screens and the rooms the menu shows open follow once the menu
        // shows.
        packs.unpackFile("menu", kBootPack);
        packs.fetch(kMenuLaterPack, PackLoader::Need::BeforeTap);
        packs.fetch("music", PackLoader::Need::Background);
        packs.fetch("share", PackLoader::Need::BeforeTap);
    }

    // Each frame that shows a new menu whole (its fade over) is offered to the page, in the task
    // that drew it, while the canvas still holds it, until the page has what it wants of this
    // menu: it keeps a picture of the menu at rest as the next visit's poster. With the menu's
    // age, by which the page knows how far its cloud has drifted.
    void offerMenuFrame() {
        if (!menuToOffer || engine.scenes().currentName() != kMenuScene || engine.scenes().fading())
            return;
        const int done = EM_ASM_INT(
            { return Module.lumavocMenuDrawn ? (Module.lumavocMenuDrawn($0) ? 1 : 0) : 1; },
            engine.timeline().now() - menuMadeAt);
        if (done) menuToOffer = false;
    }

    // Pictures are decoded ahead only once the packs that taps wait for are here: the menu
    // names its buttons' pressed looks as it is made, before their pack has come, and a
    // picture looked for too soon would count as missing for good.
    void whenPacksHere(std::function<void()> prefetch) {
        if (packs.busy())
            prefetchesWaiting.push_back(std::move(prefetch));
        else
            prefetch();
    }

    static bool isPicture(const std::string& file) {
        const auto dot = file.rfind('.');
        if (dot == std::string::npos) return false;
        std::string ext = file.substr(dot + 1);
        for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return ext == "png" || ext == "jpg" || ext == "jpeg";
    }

    // One display frame: until the stored progress has been read the app waits, since its
    // menu reads that progress when it is built; it is made then, and its first frame waits
    // until the menu's pictures have been decoded, so that it is whole.
    void frame() {
        // The audio libraries and the browser's sound come up after the first frame, which
        // needs none of them, and only once the page may be heard (mayBeHeard()): making the
        // browser's audio context alone can take a tenth of a second, most of a second where
        // the browser has no sound hardware. A touch brings them up in the frame that reads
        // it, before the app does, so that its sound is heard. The other packs are asked for
        // once the first frame is on the screen, so that their arrival does not hold up its
        // way there.
        if (firstFrameShown) {
            if (mayBeHeard()) sound.start();
            packs.startFetching();
        }
        packs.poll();
        if (!app) {
            if (!storage.ready()) return;
            app = start(*services);
            engine.advanceTo(engine.timeline().now());
            madeAt = emscripten_get_now();
        }
        if (!firstFrameShown && !pictures.bootDecoded()) {
            // A long wait (a slow device) brings sound up meanwhile, before the menu's
            // tutorial speaks, which it may do in the first frame then.
            if (emscripten_get_now() - madeAt > kSoundWhileWaitingAfterMs && mayBeHeard())
                sound.start();
            prepareFirstFrame();
            return;
        }
        loop.step();
        warmPictures();
        storage.saveChanges();
    }

    // Once touched, or where the browser lets the page sound untouched (module.pre.js).
    static bool mayBeHeard() {
        return EM_ASM_INT({ return Module.lumavocMaySound() ? 1 : 0; }) != 0;
    }

    // The pictures of the packs that have come become textures after the frames, a few at a
    // time, so that the scene they belong to has every picture in its first frame.
    void warmPictures() {
        const double until = emscripten_get_now() + kWarmingMsPerFrame;
        while (!warming.empty()) {
            renderer.images().get(warming.front());
            warming.pop_front();
            if (emscripten_get_now() >= until) break;
        }
    }

    // While the first frame waits for the menu's pictures, what it needs is got ready: the
    // font's faces opened and shaped once, and the pictures decoded so far made textures.
    void prepareFirstFrame() {
        if (!fontsOpened) {
            fontsOpened = true;
            metrics.measure("Lumavoc", kSampleTextSize, false);
            metrics.measure("Lumavoc", kSampleTextSize, true);
        }
        const double until = emscripten_get_now() + kWarmingMsPerFrame;
        for (auto it = warming.begin(); it != warming.end() && emscripten_get_now() < until;) {
            if (pictures.hasDecoded(*it)) {
                renderer.images().get(*it);
                it = warming.erase(it);
            } else {
                ++it;
            }
        }
    }

    const char* dump() {
        auto line = dumpEngine(engine, metrics);
        nlohmann::ordered_json out;
        out["t"] = engine.timeline().now();
        for (auto& [key, value] : line.items()) out[key] = value;
        dumpText = out.dump();
        return dumpText.c_str();
    }

    void setHidden(bool hidden) {
        sound.setPaused(hidden);
        if (hidden) storage.saveChanges();
    }
};

void runFrame(void* page) {
    static_cast<PageApp*>(page)->frame();
}

}  // namespace

int runWindowed(const Options& options, const AppStarter& start) {
    // Both last as long as the page (see PageApp).
    auto* video = new SdlLibraries(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video->ok()) {
        std::cerr << "lumavoc: " << video->error() << "\n";
        return 1;
    }
    std::string error;
    auto window = AppWindow::open("Lumavoc", {}, Screen::Windowed, error);
    if (!window) {
        std::cerr << "lumavoc: " << error << "\n";
        return 1;
    }
    auto* page = new PageApp(options, start, *video, *window.release());
    page->setUp();
    EM_ASM(
        {
            var page = $0;
            Module.lumavocDump = function() {
                return UTF8ToString(Module._lumavoc_dump(page));
            };
            Module.lumavocSetHidden = function(hidden) {
                Module._lumavoc_set_hidden(page, hidden ? 1 : 0);
            };
            Module.lumavocKeepsShape = function() {
                return Module._lumavoc_keeps_shape(page) != 0;
            };
        },
        page);
    emscripten_set_main_loop_arg(&runFrame, page, 0, 1);
    return 0;
}

}  // namespace lv

// For the page's tests and its visibility handler.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* lumavoc_dump(void* page) {
    return static_cast<lv::PageApp*>(page)->dump();
}

EMSCRIPTEN_KEEPALIVE void lumavoc_set_hidden(void* page, int hidden) {
    static_cast<lv::PageApp*>(page)->setHidden(hidden != 0);
}

// Whether the canvas is fitted inside the page in its own shape rather than stretched over it.
EMSCRIPTEN_KEEPALIVE int lumavoc_keeps_shape(void* page) {
    return static_cast<lv::PageApp*>(page)->window.keepsShape() ? 1 : 0;
}
}
