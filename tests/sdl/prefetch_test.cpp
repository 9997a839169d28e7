// Pictures decoded ahead of their first frame on decoder threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/common/diagnostics.h"
#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/renderer/frame_renderer.h"
#include "platform/sdl/renderer/image_cache.h"
#include "scenes/rooms/room_definition.h"
#include "tests/rooms/room_fixture.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

// The decode seam: counts decodes by file name and can keep chosen files waiting on their
// decoder thread until let go.
class DecodeProbe {
  public:
    // The function holds a pointer to this probe, so the probe must outlive each cache or renderer
    // it is given to.
    DecodeFn fn() {
        return [this](const std::string& file) { return decode(file); };
    }
    // Looking up an unseen name adds it with a count of 0, so even this read changes the map and
    // needs the lock.
    int count(const std::string& name) {
        std::lock_guard lock(mutex_);
        return counts_[name];
    }
    // Call it before the file is prefetched: a decode looks at the held names once it starts, and
    // one that has already passed that point is not stopped.
    void hold(const std::string& name) {
        std::lock_guard lock(mutex_);
        held_.insert(name);
    }
    // Lets go of all held files at once. The lock is given up before the notification, so that the
    // woken threads can take it straight away.
    void release() {
        {
            std::lock_guard lock(mutex_);
            held_.clear();
        }
        changed_.notify_all();
    }
    // Blocks until a decode of this file has begun, not until it is finished. Counts are never
    // reset, so it returns at once for a file started earlier, and waits forever for one that
    // nobody asks for.
    void waitUntilStarted(const std::string& name) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return counts_[name] > 0; });
    }

  private:
    SDL_Surface* decode(const std::string& file) {
        const std::string name = std::filesystem::path(file).filename().string();
        {
            std::unique_lock lock(mutex_);
            // Counted before the wait below, so waitUntilStarted() can return while the file is
            // still held, and an attempt on a missing file counts too.
            ++counts_[name];
            // Tests waiting for a start and decodes waiting for their release share one condition
            // variable, so all are woken and each checks its own condition.
            changed_.notify_all();
            // The wait gives up the mutex while it sleeps; otherwise one held file would block the
            // other decodes and release() as well.
            changed_.wait(lock, [&] { return !held_.count(name); });
        }
        // Loaded outside the lock, so two decoder threads can read files at the same time.
        return IMG_Load(file.c_str());
    }

    // Guards counts_ and held_, which the test's thread and the decoder threads both use.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::string, int> counts_;
    std::set<std::string> held_;
};

// Pictures of known sizes: "a.png" 4 px with an 8 px "@2x" variant, and plain 2 px ones.
class PrefetchTest : public ::testing::Test {
  protected:
    // The two variants of a.png differ in colour as well as size, blue for the plain one and green
    // for "@2x", so a drawn pixel tells which was used.
    void SetUp() override {
        ASSERT_TRUE(test::writeSolidPng(dir.file("a.png"), {0, 0, 255, 255}, 4, 4));
        ASSERT_TRUE(test::writeSolidPng(dir.file("a@2x.png"), {0, 255, 0, 255}, 8, 8));
        for (const char* name : {"busy1.png", "busy2.png", "done.png", "b.png", "c.png", "d.png",
                                 "pressed.png", "sheet.png"}) {
            ASSERT_TRUE(test::writeSolidPng(dir.file(name), {200, 10, 10, 255}, 2, 2));
        }
    }
    // Each call makes a new cache on the same probe, so counts add up over all the caches of one
    // test.
    std::unique_ptr<ImageCache> makeCache() {
        auto cache = std::make_unique<ImageCache>(target.renderer, diagnostics, probe.fn());
        cache->setAssetsRoot(dir.path());
        return cache;
    }
    // Both decoder threads kept busy, so that what is prefetched next stays queued.
    void occupyDecoders(ImageCache& cache) {
        // Held before they are prefetched, or a quick decoder thread could finish them and be free
        // again.
        probe.hold("busy1.png");
        probe.hold("busy2.png");
        cache.prefetch("busy1.png", ImageCache::Urgency::Soon);
        cache.prefetch("busy2.png", ImageCache::Urgency::Soon);
        // A queued file does not yet occupy a thread, so both decodes must have started before the
        // caller goes on. The caller must release the probe before waiting for the prefetches, as
        // held decodes do not finish.
        probe.waitUntilStarted("busy1.png");
        probe.waitUntilStarted("busy2.png");
    }

    test::ScratchDir dir{"prefetch"};
    test::SoftwareTarget target{16, 16};
    Diagnostics diagnostics;
    DecodeProbe probe;
};

TEST_F(PrefetchTest, APrefetchedPictureIsDecodedOnceInTheVariantTheWindowDraws) {
    struct Case {
        bool highResolution;
        int width;
        double density;
        const char* decoded;
        const char* untouched;
    };
    // Width divided by density is 4 in both rows, 4 / 1 and 8 / 2: the variant changes the
    // sharpness of the picture, not the size it stands for.
    const Case cases[] = {{false, 4, 1, "a.png", "a@2x.png"}, {true, 8, 2, "a@2x.png", "a.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.highResolution ? "high resolution" : "canvas resolution");
        // A probe for each case, as the fixture's would carry counts from the first case into the
        // second. It is declared before the cache so that it is destroyed after it.
        DecodeProbe fresh;
        ImageCache cache(target.renderer, diagnostics, fresh.fn());
        cache.setAssetsRoot(dir.path());
        // Set before the prefetch, which has to know which variant to decode.
        cache.setHighResolution(c.highResolution);
        cache.prefetch("a.png", ImageCache::Urgency::Later);
        cache.prefetch("a.png", ImageCache::Urgency::Soon);  // asked twice, decoded once
        cache.waitForPrefetches();
        EXPECT_FALSE(cache.uploadPrefetched(1000)) << "everything ready was uploaded";
        const ImageCache::Picture* picture = cache.get("a.png");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixelWidth, c.width);
        EXPECT_EQ(picture->density, c.density);
        // Drawing again and prefetching again must both be met by the existing texture; the count
        // below stays at 1.
        cache.get("a.png");
        cache.prefetch("a.png", ImageCache::Urgency::Soon);  // already a texture
        cache.waitForPrefetches();
        EXPECT_EQ(fresh.count(c.decoded), 1);
        EXPECT_EQ(fresh.count(c.untouched), 0);
    }
}

TEST_F(PrefetchTest, APictureDrawnBeforeItsPrefetchFinishedIsStillRight) {
    {
        SCOPED_TRACE("still queued: decoded where it is drawn, and only there");
        auto cache = makeCache();
        occupyDecoders(*cache);
        cache->prefetch("a.png", ImageCache::Urgency::Later);
        // Both decoder threads are held and released only further down, so a get() that waited for
        // one of them would hang here. It has to decode the picture on this thread.
        const ImageCache::Picture* picture = cache->get("a.png");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixelWidth, 4);
        // Now the decoder threads can work off the queue. Had a.png stayed in it, they would
        // decode it a second time and the count would be 2.
        probe.release();
        cache->waitForPrefetches();
        cache->uploadPrefetched(1000);
        EXPECT_EQ(probe.count("a.png"), 1);
        ASSERT_NE(cache->get("busy1.png"), nullptr);
    }
    {
        SCOPED_TRACE("under way: its decoder's result is taken");
        auto cache = makeCache();
        probe.hold("b.png");
        cache->prefetch("b.png", ImageCache::Urgency::Soon);
        probe.waitUntilStarted("b.png");
        // Let go while the draw below waits on it (or just before: the outcome is the same).
        std::thread letGo([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            probe.release();
        });
        const ImageCache::Picture* picture = cache->get("b.png");
        // Joined before the first ASSERT, because a failed one returns from the test, and
        // destroying a thread that is still joinable ends the program.
        letGo.join();
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixelWidth, 2);
        EXPECT_EQ(probe.count("b.png"), 1);
    }
    {
        SCOPED_TRACE("decoded for another resolution: dropped, the right variant drawn");
        auto cache = makeCache();
        // Decoded at canvas resolution, so the surface that waits is the 4 px a.png. The switch
        // below makes it the wrong one: uploading it would leave get() with 4 px instead of 8.
        cache->prefetch("a.png", ImageCache::Urgency::Soon);
        cache->waitForPrefetches();
        cache->setHighResolution(true);
        cache->uploadPrefetched(1000);
        const ImageCache::Picture* picture = cache->get("a.png");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->pixelWidth, 8);
        EXPECT_EQ(picture->density, 2);
    }
    {
        SCOPED_TRACE("a missing picture prefetched stays missing, told once");
        auto cache = makeCache();
        cache->prefetch("nowhere.png", ImageCache::Urgency::Soon);
        cache->waitForPrefetches();
        cache->uploadPrefetched(1000);
        // The failed prefetch is remembered: get() answers null without trying the file again, so
        // the count stays at 1.
        EXPECT_EQ(cache->get("nowhere.png"), nullptr);
        EXPECT_EQ(probe.count("nowhere.png"), 1);
    }
}

TEST_F(PrefetchTest, ShutdownWithWorkPendingIsClean) {
    auto cache = makeCache();
    cache->prefetch("done.png", ImageCache::Urgency::Soon);  // decoded, never uploaded
    cache->waitForPrefetches();
    // From here the cache holds work in three states: done.png decoded but not uploaded, two
    // decodes under way, and the three pictures below still queued.
    occupyDecoders(*cache);
    for (const char* name : {"b.png", "c.png", "d.png"}) {
        cache->prefetch(name, ImageCache::Urgency::Later);
    }
    // The release has to come from another thread, since reset() keeps this one waiting for the
    // held decodes.
    std::thread letGo([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        probe.release();
    });
    cache.reset();  // waits for the two decodes under way, frees every surface
    letGo.join();
    EXPECT_EQ(probe.count("busy1.png"), 1);
    EXPECT_EQ(probe.count("busy2.png"), 1);
    // Whether a queued picture is still decoded or dropped at shutdown depends on timing, so both
    // 0 and 1 are accepted.
    for (const char* name : {"b.png", "c.png", "d.png"}) EXPECT_LE(probe.count(name), 1) << name;
}

TEST_F(PrefetchTest, EveryPictureOfANewViewIsReadyBeforeItsFirstFrame) {
    FontLibrary fonts(diagnostics);
    // Stands in for the fixture's 16 by 16 target, which is too small to hold the positions used
    // below.
    test::SoftwareTarget canvas(1024, 768);
    FrameRenderer renderer(canvas.renderer, fonts, diagnostics, probe.fn());
    renderer.setAssetsRoot(dir.path());
    renderer.setPixelScale(1, 1);
    Engine engine;
    addImage(engine.overlay(), "a.png", {100, 100}, {100, 100});
    // The pressed picture is not part of the first frame, so its count of 1 at the end can only
    // come from the prefetch.
    addButton(engine.overlay(), {.normalImage = "b.png",
                                 .pressedImage = "pressed.png",
                                 .size = {50, 50},
                                 .at = {300, 300}});
    addSprite(engine.overlay(), engine.timeline(), {"sheet.png", 1, 1, 2, 2, 1},
              SpriteSequenceSpec::consecutive(1, 2, 1000, 1), {500, 500});

    // Called once all three elements are in the overlay, since it is their pictures that it
    // collects.
    renderer.prefetchPicturesOf(engine.overlay());
    renderer.images().waitForPrefetches();
    // False means nothing is left to upload, so the frame below finds its pictures as textures.
    EXPECT_FALSE(renderer.uploadPrefetched(1000));
    renderer.drawFrame(engine);
    SDL_RenderPresent(canvas.renderer);
    for (const char* name : {"a.png", "b.png", "pressed.png", "sheet.png"}) {
        // A count of 2 would mean that drawing the frame decoded the picture again.
        EXPECT_EQ(probe.count(name), 1) << name;
    }
    // The middle of a.png, which is 100 wide and centred on this point. Blue also shows that the
    // plain variant was drawn, as "@2x" is green.
    EXPECT_TRUE(test::near(test::pixelAt(canvas.surface, 100, 100), {0, 0, 255, 255}));
}

// The window's renderer is made while the first scene's pictures decode: what was prefetched
// before it existed is drawn once it does, decoded only once.
TEST_F(PrefetchTest, PicturesPrefetchedBeforeTheRendererAreDrawnOnceItIsThere) {
    FontLibrary fonts(diagnostics);
    // Made without a renderer: decoding into surfaces needs none, only textures do, so the wait
    // below can finish before there is a target.
    FrameRenderer renderer(fonts, diagnostics, probe.fn());
    renderer.setAssetsRoot(dir.path());
    Engine engine;
    addImage(engine.overlay(), "a.png", {100, 100}, {100, 100});
    renderer.prefetchPicturesOf(engine.overlay());
    renderer.images().waitForPrefetches();

    test::SoftwareTarget canvas(1024, 768);
    renderer.setTarget(canvas.renderer);
    renderer.setPixelScale(1, 1);
    // No separate upload is asked for, so drawing the frame has to pick up the waiting surface by
    // itself. Decoding the file anew would raise the count to 2.
    renderer.drawFrame(engine);
    SDL_RenderPresent(canvas.renderer);
    EXPECT_EQ(probe.count("a.png"), 1);
    EXPECT_TRUE(test::near(test::pixelAt(canvas.surface, 100, 100), {0, 0, 255, 255}));
}

// Pictures that are not 32 bits a pixel are widened on the decoder thread, keeping their
// colours and their transparent colour.
TEST_F(PrefetchTest, RgbAndPalettePicturesComeOutWideWithTheirColours) {
    struct Case {
        const char* name;
        Uint32 format;
        bool keyed;  // the second colour is the picture's transparent one
    };
    const Case cases[] = {{"rgb.png", SDL_PIXELFORMAT_RGB24, false},
                          {"palette.png", SDL_PIXELFORMAT_INDEX8, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two pixels in one row, the first reddish and the second green. The depth is given as 0
        // because SDL goes by the pixel format.
        SurfacePtr source(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 0, c.format));
        ASSERT_NE(source, nullptr);
        // Only indexed formats have a palette. There each pixel is one byte that picks a colour,
        // so the bytes 0 and 1 select the two entries.
        if (source->format->palette) {
            const Uint8 alpha = c.keyed ? 0 : 255;
            const SDL_Color colours[] = {{200, 10, 10, 255}, {0, 255, 0, alpha}};
            SDL_SetPaletteColors(source->format->palette, colours, 0, 2);
            static_cast<Uint8*>(source->pixels)[0] = 0;
            static_cast<Uint8*>(source->pixels)[1] = 1;
        } else {
            auto* bytes = static_cast<Uint8*>(source->pixels);
            // RGB24 lies in memory as red, green, blue, so two pixels take 2 * 3 = 6 bytes. With a
            // single row, padding at the end of rows does not matter.
            const Uint8 pixels[] = {200, 10, 10, 0, 255, 0};
            std::copy(std::begin(pixels), std::end(pixels), bytes);
        }
        ASSERT_EQ(IMG_SavePNG(source.get(), dir.file(c.name).c_str()), 0) << IMG_GetError();

        // Called directly with the real file decoder, so this case runs on the test's thread
        // without probe or cache.
        const DecodedPicture decoded = decodePicture(decodeImageFile, {c.name, dir.path()});
        ASSERT_NE(decoded.surface, nullptr) << decoded.error;
        EXPECT_EQ(decoded.surface->format->BytesPerPixel, 4);
        EXPECT_TRUE(test::near(test::pixelAt(decoded.surface.get(), 0, 0), {200, 10, 10, 255}));
        const Color second = test::pixelAt(decoded.surface.get(), 1, 0);
        if (c.keyed) {
            // near() compares only red, green and blue, so transparency has to be checked on its
            // own.
            EXPECT_EQ(second.a, 0);
        } else {
            EXPECT_TRUE(test::near(second, {0, 255, 0, 255}));
        }
    }
}

TEST(RoomPrefetch, EveryRoomPictureATapBringsIsNamedAtTheEntrance) {
    const test::RoomAssets assets;
    for (const char* room : {"Living Hall", "Bedroom", "Bathroom", "Kitchen", "Garden"}) {
        SCOPED_TRACE(room);
        test::RoomApp app(assets);
        std::set<std::string> prefetched;
        // Hooked up before the room is entered, because the entrance is when the prefetches are
        // asked for.
        app.headless().engine().onPrefetch = [&](const std::string& path) {
            prefetched.insert(path);
        };
        app.enter(room);
        // A copy, as the hook goes on adding to the original: a picture first prefetched by a tap
        // must not pass as named at the entrance.
        const std::set<std::string> atEntrance = prefetched;
        EXPECT_FALSE(atEntrance.empty());
        app.advance(3000);
        std::set<std::string> shownByTaps;
        const std::string folder = std::string(room) + "/";
        // Four taps each go round the longest pattern cycle.
        for (int round = 0; round < 4; ++round) {
            for (int p = 1; p <= 6; ++p) {
                app.tapObject(p);
                app.advance(100);
                // Looked at after every tap and not just at the end, so that pictures shown only
                // for a while are caught too. The set keeps each path once, however often it is
                // seen.
                const test::Json dump = app.dump();
                for (const auto& element : dump["elements"]) {
                    for (const char* field : {"image", "sheet"}) {
                        if (!element.contains(field)) continue;
                        const std::string path = element[field];
                        // True only when the path begins with the room's folder, such as
                        // "Kitchen/"; pictures from elsewhere are left out.
                        if (path.rfind(folder, 0) == 0) shownByTaps.insert(path);
                    }
                }
            }
        }
        int tapPictures = 0;
        for (const std::string& path : shownByTaps) {
            if (path.find("_animated") != std::string::npos ||
                path.find("pattern") != std::string::npos) {
                EXPECT_TRUE(atEntrance.count(path)) << path << " was not prefetched";
                ++tapPictures;
            }
        }
        // Guards against passing on nothing: if the taps brought no such pictures, the loop above
        // would have checked none.
        EXPECT_GE(tapPictures, 3) << "the taps brought their sprites and patterns";
    }
}

}  // namespace
}  // namespace lv
