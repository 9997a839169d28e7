// `shot` draws the frame with the desktop renderer offscreen; what it draws must sit where the
// dump says, in the colours the elements ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/engine/display.h"
#include "platform/engine/engine.h"
#include "platform/headless/dump.h"
#include "platform/headless/headless_services.h"
#include "platform/headless/script_driver.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/mt_random.h"
#include "platform/services/services.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/support/run_lumavoc.h"

namespace lv {
namespace {

using test::describe;
using test::near;
using test::pixelAt;

// Its channels add up to 482, well above the 200 under which darkPixels counts a pixel, so bare
// background is not taken for text. No channel is 0 or 255, which lets a half-transparent shape
// show as a blend distinct from both colours.
constexpr Color kBackground{165, 191, 126, 255};
constexpr Color kRed{255, 0, 0, 255};
constexpr Color kBlue{0, 0, 255, 255};
constexpr Color kGreen{0, 255, 0, 255};
constexpr Color kYellow{255, 255, 0, 255};
constexpr Color kPlaceholder{255, 170, 255, 255};
// Band i of the sheet is frame i + 1, since frames are numbered from 1: frame 3 shows
// kSheetBands[2], the blue one.
const std::vector<Color> kSheetBands{
    {200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}, {200, 200, 0, 255}, {0, 200, 200, 255}};

// A scene whose content is a function handed in by the test; create runs it on the scene's own
// view, so each test can lay out its picture inline.
class BuiltScene : public Scene {
  public:
    explicit BuiltScene(std::function<void(GroupNode&)> build) : build_(std::move(build)) {}
    void create(const SceneParams&) override { build_(view()); }

  private:
    std::function<void(GroupNode&)> build_;
};

class ShotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::writeSolidPng(dir.file("pics/red.png"), kRed, 8, 8));
        ASSERT_TRUE(test::writeSolidPng(dir.file("pics/blue.png"), kBlue, 4, 4));
        ASSERT_TRUE(test::writeSolidPng(dir.file("pics/blue@2x.png"), kGreen, 8, 8));
        ASSERT_TRUE(test::writeSolidPng(dir.file("pics/yellow.png"), kYellow, 50, 10));
        ASSERT_TRUE(test::writeSolidPng(dir.file("pics/white.png"), kWhite, 12, 6));
        // Five cells of 128.5 x 100 points, drawn at two pixels a point: 257 pixels a cell.
        ASSERT_TRUE(test::writeBandsPng(dir.file("pics/sheet.png"), kSheetBands, 257, 200));
        engine.setBackground(kBackground);
    }

    // Registers the scene and goes to it at once. The factory keeps its own copy of build, so it
    // can make the scene after the caller's lambda is gone.
    void show(const std::string& name, std::function<void(GroupNode&)> build,
              Transition transition = {}) {
        engine.scenes().add(name, [build] { return std::make_unique<BuiltScene>(build); });
        engine.scenes().goTo(name, transition);
    }

    // Takes a shot and reads it back.
    SDL_Surface* shoot() {
        // The counter gives each shot in a test its own file, so a shot that wrote nothing can't
        // be hidden by the picture of an earlier one.
        const std::string file = dir.file("shot" + std::to_string(++shots) + ".png");
        std::string error;
        EXPECT_TRUE(backend.shot(engine, services, file, error)) << error;
        SDL_Surface* s = IMG_Load(file.c_str());
        EXPECT_NE(s, nullptr) << IMG_GetError();
        // The checks here don't stop the test: a failed load still returns null, so callers assert
        // on the result before they read pixels.
        if (s) {
            EXPECT_EQ(s->w, 1024);
            EXPECT_EQ(s->h, 768);
        }
        // The caller owns the surface and frees it with SDL_FreeSurface.
        return s;
    }

    // Takes a new dump on each call, so the answer matches the engine's present state. The first
    // element with the id wins; an unknown id fails the test and gives a null JSON value.
    nlohmann::ordered_json element(const std::string& id) {
        const auto dump = dumpEngine(engine, *backend.metrics);
        for (const auto& e : dump["elements"]) {
            if (e.value("id", "") == id) return e;
        }
        ADD_FAILURE() << "no element " << id;
        return {};
    }

    // The dump's x and y are the middle of the element's box, not its corner; edges lie at x - w /
    // 2 and x + w / 2.
    static Point centreOf(const nlohmann::ordered_json& e) {
        return {e["x"].get<double>(), e["y"].get<double>()};
    }

    // Members are built in the order declared, and later ones use earlier ones: the folder's path
    // goes to the system, downloader and services, the engine's timeline to the recorder, and the
    // recorder to the recorded services. Keep that order when adding one.
    test::ScratchDir dir{"shot"};
    Engine engine;
    // Collects what the recorder writes; tests search it for console lines.
    std::ostringstream out;
    Recorder rec{engine.timeline(), out};
    RecordedConsole console{rec};
    RecordedSound sound{rec};
    RecordedSystem system{rec, {"Linux", dir.path(), dir.path()}};
    RecordedAdBanner ads{rec};
    ScriptedFacebook facebook{rec};
    ScriptedDownloader downloader{rec, dir.path()};
    MtRandom random;
    // Must come before services, which takes a reference to this backend's metrics. element()
    // dumps with the same metrics, so measured and drawn text can be compared.
    ScriptBackend backend = makeScriptBackend(Options{});
    Services services{engine, sound,  system,           console,    facebook,  downloader,
                      ads,    random, *backend.metrics, Settings{}, dir.path()};
    int shots = 0;
};

// Sets the id that element() looks up and hands the same node back, so it can wrap the call that
// adds the node without losing its type.
template <typename T>
std::shared_ptr<T> withId(std::shared_ptr<T> node, const std::string& id) {
    node->id = id;
    return node;
}

// Dark pixels (text drawn in black) inside a canvas rectangle.
int darkPixels(SDL_Surface* s, double left, double top, double right, double bottom) {
    int n = 0;
    // Edges are cut down to whole pixels, and the right and bottom ones are left out. Two
    // rectangles sharing an edge therefore never count a column or row twice, even when the edge
    // is fractional.
    for (int y = static_cast<int>(top); y < static_cast<int>(bottom); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(right); ++x) {
            const Color c = pixelAt(s, x, y);
            // Black adds up to 0 and the background to 482, so a softened glyph edge counts only
            // where black covers roughly 59 percent of the pixel or more.
            if (c.r + c.g + c.b < 200) ++n;
        }
    }
    return n;
}

TEST_F(ShotTest, PicturesSitWhereTheDumpSaysInTheirColours) {
    show("pictures", [this](GroupNode& v) {
        // An 8 x 8 picture in a 200 x 100 box: it has to be stretched to the box for the edge
        // checks below to hold.
        withId(addImage(v, "pics/red.png", {200, 100}, {150, 120}), "red");
        // The shot is one pixel a point, so the "@2x" variant (green) is not used.
        withId(addImage(v, "pics/blue.png", {100, 100}, {400, 120}), "blue");
        auto half = withId(addImage(v, "pics/red.png", {100, 100}, {650, 120}), "half");
        half->alpha = 0.5;
        // No file of this name is written, so the element has a box but no picture.
        withId(addImage(v, "pics/nothing.png", {60, 60}, {900, 120}), "missing");
        auto turned = withId(addButton(v, {.normalImage = "pics/yellow.png",
                                           .pressedImage = "pics/yellow.png",
                                           .size = {200, 40},
                                           .at = {150, 400}}),
                             "turned");
        turned->rotation = 90;
        auto tinted = withId(addButton(v, {.normalImage = "pics/white.png",
                                           .pressedImage = "pics/white.png",
                                           .size = {160, 80},
                                           .at = {400, 400},
                                           .label = "Go",
                                           .labelSize = 30,
                                           .labelColor = kBlack}),
                             "tinted");
        // The picture is white, so multiplying by the tint gives exactly the tint colour.
        tinted->tint = {0, 128, 255, 255};
        auto square = withId(addRect(v, {100, 100}, {900, 400}, kRed), "square");
        square->rotation = 45;
        // The sheet file is 1285 x 200 pixels for 642.5 x 100 points. Frame 3 runs from 257 to
        // 385.5 points, pixels 514 to 771; rounding its end to a whole 386 points would take in a
        // pixel of the next band.
        SpriteSheetSpec sheet{"pics/sheet.png", 128.5, 100, 5, 642.5, 100};
        auto sprite =
            withId(addSprite(v, engine.timeline(), sheet, {{3}, 1000, 1}, {650, 400}), "sprite");
        (void)sprite;
    });
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);

    const auto red = element("red");
    const Point rc = centreOf(red);
    EXPECT_TRUE(near(pixelAt(s, rc), kRed)) << describe(pixelAt(s, rc));
    // Just inside and just outside each edge of the 200 x 100 box.
    EXPECT_TRUE(near(pixelAt(s, rc.x + 97, rc.y), kRed));
    // The box reaches 100 points sideways and 50 up and down from its centre. Probing 3 points to
    // either side of an edge leaves room for smoothing there.
    EXPECT_TRUE(near(pixelAt(s, rc.x + 103, rc.y), kBackground));
    EXPECT_TRUE(near(pixelAt(s, rc.x, rc.y - 47), kRed));
    EXPECT_TRUE(near(pixelAt(s, rc.x, rc.y - 53), kBackground));

    // Green here would mean the "@2x" file had been picked.
    EXPECT_TRUE(near(pixelAt(s, centreOf(element("blue"))), kBlue));
    const Color half = pixelAt(s, centreOf(element("half")));
    // Red at alpha 0.5 over the background: (255 + 165) / 2 = 210, 191 / 2 = 95.5, taken as 96,
    // and 126 / 2 = 63.
    EXPECT_TRUE(near(half, {210, 96, 63, 255})) << describe(half);
    EXPECT_TRUE(near(pixelAt(s, centreOf(element("missing"))), kPlaceholder));

    // Turned a quarter: the 200 x 40 button now stands upright.
    const Point tc = centreOf(element("turned"));
    // Upright, the button reaches 100 points up and down but only 20 sideways. The point 90 below
    // is therefore inside, and the one 90 to the right, which would be inside without the turn, is
    // background.
    EXPECT_TRUE(near(pixelAt(s, tc.x, tc.y + 90), kYellow));
    EXPECT_TRUE(near(pixelAt(s, tc.x + 90, tc.y), kBackground));

    // White multiplied by the tint; the label drawn over it.
    const auto tinted = element("tinted");
    const Point bc = centreOf(tinted);
    // The button reaches 80 x 40 from its centre, so this point is 10 in from both edges and clear
    // of the centred label.
    EXPECT_TRUE(near(pixelAt(s, bc.x - 70, bc.y - 30), {0, 128, 255, 255}))
        << describe(pixelAt(s, bc.x - 70, bc.y - 30));
    const Size label = backend.metrics->measure("Go", 30, false);
    // The tint's channels add up to 383, so only the black label can count as dark here.
    EXPECT_GT(darkPixels(s, bc.x - label.w / 2, bc.y - label.h / 2, bc.x + label.w / 2,
                         bc.y + label.h / 2),
              50);

    const Point sq = centreOf(element("square"));
    // Turned by 45 degrees, the square's corners lie 50 * 1.414, about 70.7, straight above, below
    // and beside the centre. 65 below is inside; (45, 45) would be inside the unturned square, but
    // 45 + 45 = 90 is beyond 70.7.
    EXPECT_TRUE(near(pixelAt(s, sq.x, sq.y + 65), kRed));
    EXPECT_TRUE(near(pixelAt(s, sq.x + 45, sq.y + 45), kBackground));

    // Frame 3 of the sheet, cut on fractional cell edges, fills the sprite's whole box.
    const auto sprite = element("sprite");
    EXPECT_EQ(sprite["frame"], 3);
    EXPECT_DOUBLE_EQ(sprite["w"].get<double>(), 128.5);
    const Point sc = centreOf(sprite);
    // Half the box is 64.25 wide, so these probes reach close to both edges, where a wrong cut
    // would show a neighbouring band; 67 is already outside.
    for (double dx : {-62.0, 0.0, 62.0}) {
        EXPECT_TRUE(near(pixelAt(s, sc.x + dx, sc.y), kSheetBands[2], 8))
            << dx << ": " << describe(pixelAt(s, sc.x + dx, sc.y));
    }
    EXPECT_TRUE(near(pixelAt(s, sc.x + 67, sc.y), kBackground));
    SDL_FreeSurface(s);
}

TEST_F(ShotTest, ChineseAndWrappedTextStayInTheirBoxes) {
    show("texts", [](GroupNode& v) {
        withId(addText(v, "中文字", {300, 650}, {.fontSize = 40, .color = kBlack}), "chinese");
        withId(addText(v, "Hello world, hello again and again", {775, 640},
                       {.fontSize = 20, .color = kBlack, .box = Size{150, 80}}),
               "boxed");
    });
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);

    const auto chinese = element("chinese");
    const double x = chinese["x"], y = chinese["y"], w = chinese["w"], h = chinese["h"];
    // Full-width glyphs: about one em each.
    EXPECT_NEAR(w, 120, 6);
    // Left and top edges, worked out from the centre the dump gives.
    const double l = x - w / 2, t = y - h / 2;
    EXPECT_GT(darkPixels(s, l, t, l + w, t + h), 300);
    EXPECT_EQ(darkPixels(s, l - 20, t - 20, l + w + 20, t), 0);
    // Starts 2 pixels past the box because its right edge may fall inside a pixel.
    EXPECT_EQ(darkPixels(s, l + w + 2, t, l + w + 20, t + h), 0);
    // Three different ideographs, not three copies of a missing-glyph box.
    const int first = darkPixels(s, l, t, l + w / 3, t + h);
    const int second = darkPixels(s, l + w / 3, t, l + 2 * w / 3, t + h);
    const int third = darkPixels(s, l + 2 * w / 3, t, l + w, t + h);
    // One differing pair of neighbours is enough: the same box drawn three times would give about
    // the same count in each third.
    EXPECT_TRUE(first != second || second != third) << first << " " << second << " " << third;

    // Wrapped inside the 150-point box, from its top-left corner.
    EXPECT_GT(darkPixels(s, 700, 600, 850, 680), 200);
    EXPECT_EQ(darkPixels(s, 852, 590, 1000, 700), 0);
    EXPECT_EQ(darkPixels(s, 650, 590, 699, 700), 0);
    EXPECT_GT(darkPixels(s, 700, 600, 706, 680), 0) << "left-aligned at the box's edge";
    EXPECT_GT(darkPixels(s, 700, 600, 850, 612), 0) << "starts at the top";
    SDL_FreeSurface(s);
}

TEST_F(ShotTest, FadeGoesOutToTheBackgroundThenInWhileTheOverlayStays) {
    show("A", [](GroupNode& v) { addRect(v, {1024, 768}, {512, 384}, kRed); });
    // Added to the engine's overlay and not to a scene, so it is not part of what fades. It covers
    // y 718 to 768, away from the point (100, 100) that follows the scenes.
    addRect(engine.overlay(), {100, 50}, {512, 743}, kBlue);
    // The engine's time has not been moved yet, so the 500 ms fade runs from 0: A goes out until
    // 250, B comes in from there.
    show(
        "B",
        [](GroupNode& v) {
            addRect(v, {1024, 768}, {512, 384}, kGreen);
        },
        Transition::fade(500));
    struct Step {
        double at;
        Color expected;
    };
    // At 125 half of A's way out is done: red and background mix to (210, 96, 63). At 375 green is
    // half in: 165 / 2 = 82.5, taken as 83, (255 + 191) / 2 = 223, and 126 / 2 = 63.
    const Step steps[] = {
        {125, {210, 96, 63, 255}},  // A at half over the background
        {250, kBackground},         // halfway: neither
        {375, {83, 223, 63, 255}},  // B at half
        {500, kGreen},              // done
    };
    for (const auto& step : steps) {
        // These are absolute times, not steps, so the list has to run in rising order.
        engine.advanceTo(step.at);
        SDL_Surface* s = shoot();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(near(pixelAt(s, 100, 100), step.expected, 4))
            << step.at << ": " << describe(pixelAt(s, 100, 100));
        EXPECT_TRUE(near(pixelAt(s, 512, 743), kBlue)) << step.at;
        SDL_FreeSurface(s);
    }
}

TEST_F(ShotTest, MissingPictureIsToldOnceAndDrawnEveryTime) {
    show("missing", [](GroupNode& v) { addImage(v, "pics/nothing.png", {60, 60}, {100, 100}); });
    // Two frames ask for the same picture: both must show the placeholder, while the log below may
    // name the file just once.
    for (int i = 0; i < 2; ++i) {
        SDL_Surface* s = shoot();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(near(pixelAt(s, 100, 100), kPlaceholder));
        SDL_FreeSurface(s);
    }
    std::istringstream log(out.str());
    int told = 0;
    for (std::string line; std::getline(log, line);) {
        if (line.find("nothing.png") == std::string::npos) continue;
        ++told;
        EXPECT_NE(line.find("\"console\""), std::string::npos) << "on the run's console: " << line;
    }
    EXPECT_EQ(told, 1) << out.str();
}

// A picture whose path leads out of the asset folder is not opened, even where the file is
// there: it is drawn as missing, and told once on the console.
TEST_F(ShotTest, PictureOutsideTheAssetsIsDrawnAsMissing) {
    test::ScratchDir outside("shot-outside");
    ASSERT_TRUE(test::writeSolidPng(outside.file("red.png"), kRed, 8, 8));
    // Goes down into pics, back up to the asset folder, then up once more to its parent. It
    // reaches the real red.png only because both scratch folders lie side by side.
    const std::string up =
        "pics/../../" + std::filesystem::path(outside.path()).filename().string();
    // One path climbs out with "..", the other is absolute; the checks must catch both.
    const std::string paths[] = {up + "/red.png", outside.file("red.png")};
    show("outside", [&](GroupNode& v) {
        addImage(v, paths[0], {60, 60}, {100, 100});
        addImage(v, paths[1], {60, 60}, {300, 100});
        // A picture inside the folder, to show that ordinary paths still load in the same frame.
        addImage(v, "pics/red.png", {60, 60}, {500, 100});
    });
    SDL_Surface* s = shoot();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixelAt(s, 100, 100), kPlaceholder));
    EXPECT_TRUE(near(pixelAt(s, 300, 100), kPlaceholder));
    EXPECT_TRUE(near(pixelAt(s, 500, 100), kRed));
    SDL_FreeSurface(s);
    for (const std::string& path : paths) {
        EXPECT_NE(out.str().find(path + ": not loaded: the path leads out of the asset folder"),
                  std::string::npos)
            << out.str();
    }
}

TEST_F(ShotTest, UnwritableFileIsAnErrorNotACrash) {
    show("empty", [](GroupNode&) {});
    // A folder already stands at this path, so no file can be written there.
    std::filesystem::create_directories(dir.file("a folder"));
    // /dev/full takes the open and fails every write, as a full disk does.
    for (const std::string& file :
         {dir.file("no/such/folder/x.png"), dir.file("a folder"), std::string("/dev/full")}) {
        // Fresh for each path, so a message left from the one before can't pass the check below.
        std::string error;
        EXPECT_FALSE(backend.shot(engine, services, file, error)) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

TEST(ScriptShot, ShotCommandWritesAPngAndReportsBadFiles) {
    test::ScratchDir dir("script-shot");
    Options options;
    options.assets = dir.path();
    options.dataDir = dir.path();
    options.tempDir = dir.path();
    // The app is only a background colour, and the empty pointer means it has nothing to keep
    // alive.
    const AppStarter start = [](Services& s) {
        s.engine.setBackground({1, 2, 3, 255});
        return std::shared_ptr<void>();
    };
    // The good shot comes first, so its file can be checked although the second one makes the run
    // end with status 2.
    std::istringstream script("shot " + dir.file("frame.png") + "\nshot " +
                              dir.file("missing/dir/frame.png") + "\n");
    std::ostringstream out;
    const int status = runScript(options, script, out, start, makeScriptBackend(options));
    EXPECT_EQ(status, 2);
    EXPECT_NE(out.str().find("\"error\""), std::string::npos) << out.str();
    SDL_Surface* s = IMG_Load(dir.file("frame.png").c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(near(pixelAt(s, 10, 10), {1, 2, 3, 255}));
    SDL_FreeSurface(s);
}

// A shot onto a full disk is an error, and the picture already there is left as it was: the
// folder holds nothing new, not even an empty or partial file. The disk is a small tmpfs,
// filled up, mounted in a mount namespace of the run's own, which takes root.
TEST(ScriptShot, FullDiskIsAnErrorAndLeavesNoPartialFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs takes root";
    test::ScratchDir dir("full-disk");
    const std::string disk = dir.file("disk");
    const std::string data = dir.file("data");
    std::filesystem::create_directories(disk);
    std::filesystem::create_directories(data);
    const std::string mount = "mount -t tmpfs -o size=512k tmpfs '" + disk + "'";
    // A trial run: the mount lives in a namespace that ends with the command, so nothing stays
    // mounted whether or not it works.
    if (std::system(("unshare -m " + mount + " 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "no private mount namespace here (unshare -m with mount failed)";
    }
    // Inside the namespace: the old picture, a filler that takes every free byte, the run, and
    // then what the disk holds, as one JSON line, before the namespace and its tmpfs go.
    const std::string script = dir.file("full-disk.sh");
    // The stream is a temporary, closed at the end of this statement, so the script is complete on
    // disk before it is run. Status 99 marks a failed mount or cd, apart from the 2 expected of
    // the run. The old picture is written before the filler, while there is still room, and the
    // run's status is saved before printf replaces it.
    std::ofstream(script) << mount << " || exit 99\ncd '" << disk << "' || exit 99\n"
                          << R"sh(
printf old > frame.png
dd if=/dev/zero of=filler bs=1k 2>/dev/null
"$@"
status=$?
printf '{"files":"%s","old":"%s"}\n' "$(ls -A | tr '\n' ' ')" "$(cat frame.png)"
exit $status
)sh";
    // The last argument goes in front of the program's command, which the script runs as "$@". The
    // data and temp folders are off the small disk, so only the shot meets the full one.
    const auto r = test::runLumavocScript(
        "shot " + disk + "/frame.png\n",
        "--data-dir '" + data + "' --temp-dir '" + data + "' --platform Linux",
        "unshare -m sh '" + script + "'");
    EXPECT_EQ(r.status, 2) << r.raw;
    ASSERT_GE(r.lines.size(), 2u) << r.raw;
    // The script's own JSON line comes last, so the run's final event is the line before it.
    EXPECT_EQ(r.lines[r.lines.size() - 2].value("event", ""), "error") << r.raw;
    // ls -A lists hidden files too, so a leftover temporary file would show up. Each line end
    // became a space, hence the one at the end.
    EXPECT_EQ(r.lines.back().value("files", ""), "filler frame.png ") << r.raw;
    EXPECT_EQ(r.lines.back().value("old", ""), "old") << r.raw;
}

}  // namespace
}  // namespace lv
