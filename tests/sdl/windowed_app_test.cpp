// The real windowed app on a virtual X display: a real click, through the window's stretch,
// must reach the canvas point the stretch maps it to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/common/canvas_stretch.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/progress/progress_db.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/sdl/virtual_display.h"
#include "tests/sdl/x_close_request.h"

namespace lv {
namespace {

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string touchLine(const char* phase, Point canvas) {
    char line[96];
    std::snprintf(line, sizeof line, "touch %s %.2f %.2f", phase, canvas.x, canvas.y);
    return line;
}

TEST(WindowedApp, RealClickReachesTheStretchedCanvasPoint) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps installs them)";
    }
    const std::string app = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";
    ASSERT_TRUE(std::filesystem::exists(app)) << "build the lumavoc target first";
    // A stand-in asset folder with every picture and sound missing: the app must come up all
    // the same.
    test::ScratchDir dir("window");
    test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    const std::string name = x.name();
    std::filesystem::create_directories(dir.file("assets/Menu"));
    const std::string log = dir.file("out.txt");
    // In a sanitizer build the system libraries behind the window (D-Bus, drivers that SDL loads
    // and unloads) leave allocations at exit that the leak checker cannot place; the backend's
    // own code is leak-checked by the in-process tests. Every other check stays on.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
    // 1000 x 500 is not 4:3: the two axes stretch by different factors.
    test::ChildProcess lumavoc({app, "--window", "1000x500", "--assets", dir.file("assets"),
                                "--data-dir", dir.file("data"), "--temp-dir", dir.file("tmp")},
                               {{"DISPLAY", name},
                                {"SDL_VIDEODRIVER", "x11"},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"XDG_STATE_HOME", dir.file("state")},
                                {"ASAN_OPTIONS", asanOptions},
                                {kTouchLogVariable, "1"}},
                               log);
    ASSERT_TRUE(lumavoc.started());

    std::string window;
    ASSERT_TRUE(test::waitFor([&] {
        window = test::commandOutput(
            "DISPLAY=" + name + " xdotool search --onlyvisible --name '^Lumavoc$' 2>/dev/null");
        return !window.empty();
    })) << readFile(log);
    window = window.substr(0, window.find('\n'));
    // The window shows before the app has started in it, and on the virtual display the first
    // click that comes soon after is at times not delivered at all. A click in an empty corner,
    // until it is told, says that the app takes input now. The pointer is brought in from
    // outside, so that it enters the window rather than starting inside it.
    ASSERT_TRUE(x.run("xdotool mousemove --sync 1 1"));
    ASSERT_TRUE(test::waitFor([&] {
        x.run("xdotool mousemove --window " + window + " 3 3 click 1");
        return readFile(log).find("touch ended") != std::string::npos;
    })) << readFile(log);

    // A click made the moment the window shows may come before the window takes pointer
    // events at all; one in a corner, where the menu has nothing, is made until one arrives.
    ASSERT_TRUE(test::waitFor([&] {
        const std::string command =
            "DISPLAY=" + name + " xdotool mousemove --window " + window + " 2 2 click 1";
        if (std::system(command.c_str()) != 0) return false;
        return readFile(log).find("touch ended") != std::string::npos;
    })) << readFile(log);

    auto clickAndExpect = [&](Point at, const CanvasStretch& stretch) {
        const std::string command = "DISPLAY=" + name + " xdotool mousemove --window " + window +
                                    " " + std::to_string(int(at.x)) + " " +
                                    std::to_string(int(at.y)) + " click 1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        const std::string expected = touchLine("ended", stretch.toCanvas(at));
        EXPECT_TRUE(test::waitFor([&] {
            return readFile(log).find(expected) != std::string::npos;
        })) << "expected \""
            << expected << "\" in:\n"
            << readFile(log);
        EXPECT_NE(readFile(log).find(touchLine("began", stretch.toCanvas(at))), std::string::npos);
    };
    const auto wide = CanvasStretch::forWindow(1000, 500);
    clickAndExpect({250, 100}, wide);
    clickAndExpect({900, 450}, wide);

    // Made taller than wide, the stretch follows the new size.
    const std::string resize =
        "DISPLAY=" + name + " xdotool windowsize --sync " + window + " 520 600";
    ASSERT_EQ(std::system(resize.c_str()), 0) << resize;
    const auto tall = CanvasStretch::forWindow(520, 600);
    // Near the far corner, still on the 1280 x 720 screen (the window sits at 140, 110).
    const Point corner{510, 590};
    // The app learns of the new size through its own events; the first click after it may
    // come before, so the check waits for a click that lands as the new size maps it.
    EXPECT_TRUE(test::waitFor([&] {
        const std::string command =
            "DISPLAY=" + name + " xdotool mousemove --window " + window + " 510 590 click 1";
        if (std::system(command.c_str()) != 0) return false;
        return readFile(log).find(touchLine("ended", tall.toCanvas(corner))) != std::string::npos;
    })) << readFile(log);

    // Asked to end, the app closes its window and leaves cleanly.
    const auto status = lumavoc.stop();
    ASSERT_TRUE(status) << "the app did not end when asked; its threads:\n"
                        << lumavoc.hangReport() << readFile(log);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << "\n"
                                                                 << readFile(log);
}

// With the pictures' shape kept (as the parent area stores it in data.db), a click on the bars
// beside the canvas touches nothing, and one on the canvas lands where the fit puts it.
TEST(WindowedApp, KeptInShapeAClickOnTheBarsTouchesNothing) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps installs them)";
    }
    const std::string app = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";
    ASSERT_TRUE(std::filesystem::exists(app)) << "build the lumavoc target first";
    test::ScratchDir dir("window-kept");
    test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    const std::string name = x.name();
    std::filesystem::create_directories(dir.file("assets/Menu"));
    std::filesystem::create_directories(dir.file("data"));
    test::execSql(dir.file("data/data.db"),
                  "CREATE TABLE parentChoices (choice TEXT PRIMARY KEY, isOn INTEGER NOT NULL);"
                  "INSERT INTO parentChoices VALUES ('keepShape', 1);");
    const std::string log = dir.file("out.txt");
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
    // 1000 x 500: kept in shape, the canvas is 667 wide, from 166 to 833.
    test::ChildProcess lumavoc({app, "--window", "1000x500", "--assets", dir.file("assets"),
                                "--data-dir", dir.file("data"), "--temp-dir", dir.file("tmp")},
                               {{"DISPLAY", name},
                                {"SDL_VIDEODRIVER", "x11"},
                                {"SDL_AUDIODRIVER", "dummy"},
                                {"XDG_STATE_HOME", dir.file("state")},
                                {"ASAN_OPTIONS", asanOptions},
                                {kTouchLogVariable, "1"}},
                               log);
    ASSERT_TRUE(lumavoc.started());
    std::string window;
    ASSERT_TRUE(test::waitFor([&] {
        window = test::commandOutput(
            "DISPLAY=" + name + " xdotool search --onlyvisible --name '^Lumavoc$' 2>/dev/null");
        return !window.empty();
    })) << readFile(log);
    window = window.substr(0, window.find('\n'));
    const auto fit = CanvasStretch::keepingShape(1000, 500);
    auto click = [&](int px, int py) {
        const std::string command = "DISPLAY=" + name + " xdotool mousemove --window " + window +
                                    " " + std::to_string(px) + " " + std::to_string(py) +
                                    " click 1";
        return std::system(command.c_str()) == 0;
    };
    // As above: clicks in an empty corner of the canvas until the app takes input.
    ASSERT_TRUE(x.run("xdotool mousemove --sync 1 1"));
    ASSERT_TRUE(test::waitFor([&] {
        click(170, 3);
        return readFile(log).find(touchLine("ended", fit.toCanvas({170, 3}))) != std::string::npos;
    })) << readFile(log);

    // Each bar, then a point on the canvas: once the canvas point's touch is told, the
    // bars' clicks, which came before it, would have been told too.
    const auto before = readFile(log).size();
    ASSERT_TRUE(click(50, 250));
    ASSERT_TRUE(click(950, 100));
    const Point on{600, 250};
    ASSERT_TRUE(click(int(on.x), int(on.y)));
    const std::string ended = touchLine("ended", fit.toCanvas(on));
    ASSERT_TRUE(test::waitFor([&] { return readFile(log).find(ended) != std::string::npos; }))
        << readFile(log);
    const std::string since = readFile(log).substr(before);
    EXPECT_NE(since.find(touchLine("began", fit.toCanvas(on))), std::string::npos) << since;
    EXPECT_EQ(since.find(touchLine("began", fit.toCanvas({50, 250}))), std::string::npos) << since;
    EXPECT_EQ(since.find(touchLine("began", fit.toCanvas({950, 100}))), std::string::npos) << since;

    const auto status = lumavoc.stop();
    ASSERT_TRUE(status) << lumavoc.hangReport() << readFile(log);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(log);
}

// Whether the process's first thread waits in poll(2) without a timeout.
bool sleepsUntilAnEvent(pid_t pid) {
    std::istringstream call(readFile("/proc/" + std::to_string(pid) + "/syscall"));
    std::string number, fds, count, timeout;
    call >> number >> fds >> count >> timeout;
    // The timeout is an int: -1, however wide the kernel prints it.
    return number == std::to_string(SYS_poll) &&
           (timeout == "0xffffffff" || timeout == "0xffffffffffffffff");
}

// A signal sent to the process goes to any one of its threads. Asked to end by one, the app
// ends cleanly whichever thread the system hands it to, also while its loop sleeps until an
// event: the session's logout, Ctrl+C in a terminal.
TEST(WindowedApp, EndsOnTheSignalWhicheverThreadTakesIt) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps installs them)";
    }
    const std::string app = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";
    ASSERT_TRUE(std::filesystem::exists(app)) << "build the lumavoc target first";
    const std::pair<int, const char*> cases[] = {{SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}};
    for (const auto& [signal, name] : cases) {
        SCOPED_TRACE(name);
        test::ScratchDir dir("window-signal");
        test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
        ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
        const std::string log = dir.file("out.txt");
        const char* asan = std::getenv("ASAN_OPTIONS");
        const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
        test::ChildProcess lumavoc(
            {app, "--data-dir", dir.file("data"), "--temp-dir", dir.file("tmp")},
            {{"DISPLAY", x.name()},
             {"SDL_VIDEODRIVER", "x11"},
             {"SDL_AUDIODRIVER", "dummy"},
             {"XDG_STATE_HOME", dir.file("state")},
             {"ASAN_OPTIONS", asanOptions}},
            log);
        ASSERT_TRUE(lumavoc.started());
        ASSERT_TRUE(test::waitFor([&] {
            return !x.query("xdotool search --onlyvisible --name '^Lumavoc$'").empty();
        })) << readFile(log);
        // Once nothing moves, the loop sleeps in poll(2) with no timeout: only an event or a
        // signal to that very thread wakes it.
        ASSERT_TRUE(test::waitFor([&] { return sleepsUntilAnEvent(lumavoc.pid()); }))
            << readFile("/proc/" + std::to_string(lumavoc.pid()) + "/syscall");
        // The system hands a signal sent to the process to any thread that does not block it:
        // one only, the one that wakes the loop.
        EXPECT_EQ(lumavoc.threadsTaking(signal).size(), 1u);
        ASSERT_EQ(kill(lumavoc.pid(), signal), 0);
        const auto status = lumavoc.waitForExit();
        ASSERT_TRUE(status) << "the app did not end; its threads:\n"
                            << lumavoc.hangReport() << readFile(log);
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    }
}

// What a desktop user expects of the window: it cannot be squeezed below half the canvas, it
// carries the app's icon, F11, Alt+Enter and Escape switch full screen, out of sight it draws
// nothing, and its diagnostics go to standard error and the log, with one line for missing
// sound instead of the audio libraries' own.
TEST(WindowedApp, DesktopHabits) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool") || !test::onPath("xprop")) {
        GTEST_SKIP() << "Xvfb, xdotool and xprop are needed (scripts/install-deps installs them)";
    }
    const std::string app = std::string(LUMAVOC_BINARY_DIR) + "/lumavoc";
    ASSERT_TRUE(std::filesystem::exists(app)) << "build the lumavoc target first";
    test::ScratchDir dir("window-habits");
    test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    const std::string out = dir.file("out.txt");
    const std::string err = dir.file("err.txt");
    const std::string log = dir.file("state/lumavoc/lumavoc.log");
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions = std::string(asan ? asan : "") + ":detect_leaks=0";
    // ALSA on a machine without a sound card is what prints the most on its own; with a card
    // the sound simply opens.
    test::ChildProcess lumavoc(
        {app, "--window", "300x200", "--data-dir", dir.file("data"), "--temp-dir", dir.file("tmp")},
        {{"DISPLAY", x.name()},
         {"SDL_VIDEODRIVER", "x11"},
         {"SDL_AUDIODRIVER", "alsa"},
         {"XDG_STATE_HOME", dir.file("state")},
         {"ASAN_OPTIONS", asanOptions},
         {kTouchLogVariable, "1"}},
        out, err);
    ASSERT_TRUE(lumavoc.started());
    std::string window;
    ASSERT_TRUE(test::waitFor([&] {
        window = x.query("xdotool search --onlyvisible --name '^Lumavoc$'");
        return !window.empty();
    })) << readFile(err);
    window = window.substr(0, window.find('\n'));

    // Asked for less, the window opens at its minimum, and tells the window manager so.
    const std::string geometry = x.query("xdotool getwindowgeometry " + window);
    EXPECT_NE(geometry.find("Geometry: 512x384"), std::string::npos) << geometry;
    const std::string hints = x.query("xprop -id " + window + " WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("minimum size: 512 by 384"), std::string::npos) << hints;
    // The window names the desktop entry, which is how the desktop gives it the entry's icon.
    const std::string wmClass = x.query("xprop -id " + window + " WM_CLASS");
    EXPECT_NE(wmClass.find("\"com.quorvix.Lumavoc\""), std::string::npos) << wmClass;
    // The icon comes with the first frame.
    std::string icon;
    EXPECT_TRUE(test::waitFor([&] {
        icon = x.query("xprop -id " + window + " _NET_WM_ICON");
        return icon.find("Icon (128 x 128)") != std::string::npos;
    })) << icon.substr(0, 200);

    auto expectInErr = [&](const std::string& line, int times) {
        EXPECT_TRUE(test::waitFor([&] {
            const std::string text = readFile(err);
            int n = 0;
            for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1))
                ++n;
            return n >= times;
        })) << "expected \""
            << line << "\" " << times << " times in:\n"
            << readFile(err);
    };
    // As in the click test: the app takes input once a click in an empty corner is told.
    ASSERT_TRUE(x.run("xdotool mousemove --sync 1 1"));
    ASSERT_TRUE(test::waitFor([&] {
        x.run("xdotool mousemove --window " + window + " 5 5 click 1");
        return readFile(err).find("touch ended") != std::string::npos;
    })) << readFile(err);
    ASSERT_TRUE(x.run("xdotool windowfocus --sync " + window));
    ASSERT_TRUE(x.run("xdotool key F11"));
    expectInErr("full screen on", 1);
    ASSERT_TRUE(x.run("xdotool key Escape"));
    expectInErr("full screen off", 1);
    ASSERT_TRUE(x.run("xdotool key Escape"));  // windowed already: nothing to leave
    ASSERT_TRUE(x.run("xdotool key alt+Return"));
    expectInErr("full screen on", 2);
    ASSERT_TRUE(x.run("xdotool key F11"));
    expectInErr("full screen off", 2);

    ASSERT_TRUE(x.run("xdotool windowunmap --sync " + window));
    expectInErr("window hidden: music paused, nothing drawn", 1);
    ASSERT_TRUE(x.run("xdotool windowmap --sync " + window));
    expectInErr("window shown: music and drawing resume", 1);
    expectInErr("frames while hidden 0", 1);

    const auto status = lumavoc.stop();
    ASSERT_TRUE(status) << "the app did not end when asked; its threads:\n"
                        << lumavoc.hangReport() << readFile(err);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(err);

    const std::string errText = readFile(err);
    EXPECT_EQ(readFile(out), "") << "diagnostics go to standard error";
    EXPECT_EQ(errText.find("ALSA lib"), std::string::npos) << errText;
    EXPECT_EQ(errText.find("full screen on\nfull screen on"), std::string::npos)
        << "the Escape in a window switched nothing";
    const auto soundOff = errText.find("sound is off");
    if (soundOff != std::string::npos) {
        EXPECT_EQ(errText.find("sound is off", soundOff + 1), std::string::npos) << "one line";
    }
    const std::string logText = readFile(log);
    EXPECT_NE(logText.find(" full screen on\n"), std::string::npos) << "the log: " << logText;
    EXPECT_NE(logText.find(" window hidden: music paused"), std::string::npos) << logText;
}

// The desktop app on its own display, with its state folder in `dir`; standard error in
// `err`.
struct DesktopRun {
    DesktopRun(const test::VirtualDisplay& x, const test::ScratchDir& dir,
               std::vector<std::string> args, const std::string& err)
        : err(err) {
        const char* asan = std::getenv("ASAN_OPTIONS");
        std::vector<std::string> argv = {std::string(LUMAVOC_BINARY_DIR) + "/lumavoc", "--data-dir",
                                         dir.file("data"), "--temp-dir", dir.file("tmp")};
        argv.insert(argv.end(), args.begin(), args.end());
        app = std::make_unique<test::ChildProcess>(
            argv,
            std::map<std::string, std::string>{
                {"DISPLAY", x.name()},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"XDG_STATE_HOME", dir.file("state")},
                {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"},
                {kTouchLogVariable, "1"}},
            dir.file("out.txt"), err);
        if (!app->started()) return;
        test::waitFor([&] {
            window = x.query("xdotool search --onlyvisible --name '^Lumavoc$'");
            return !window.empty();
        });
        window = window.substr(0, window.find('\n'));
        if (window.empty()) return;
        // As in the click test: the app takes input once a click in an empty corner is told.
        x.run("xdotool mousemove --sync 1 1");
        ready = test::waitFor([&] {
            x.run("xdotool mousemove --window " + window + " 5 5 click 1");
            return readFile(err).find("touch ended") != std::string::npos;
        });
        ready = ready && x.run("xdotool windowfocus --sync " + window);
    }
    std::string geometry(const test::VirtualDisplay& x) const {
        return x.query("xdotool getwindowgeometry " + window);
    }
    // The app says so when its window opens in full screen; with no window manager on the
    // virtual display the window itself keeps the size it was made with.
    bool fullScreen() const { return count("full screen from the start") == 1; }
    int count(const std::string& line) const {
        const std::string text = readFile(err);
        int n = 0;
        for (auto at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    }
    std::string err;
    std::unique_ptr<test::ChildProcess> app;
    std::string window;
    bool ready = false;
};

bool windowToolsThere() {
    return test::onPath("Xvfb") && test::onPath("xdotool") && test::onPath("xprop") &&
           std::filesystem::exists(std::string(LUMAVOC_BINARY_DIR) + "/lumavoc");
}

// Full screen as the user last left it: switched on, the next start opens in full screen;
// switched off, the next one in a window. --fullscreen is for one run and is not kept.
TEST(WindowedApp, FullScreenIsRememberedBetweenRuns) {
    if (!windowToolsThere()) {
        GTEST_SKIP() << "Xvfb, xdotool, xprop and the lumavoc target are needed";
    }
    test::ScratchDir dir("window-remembered");
    test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    const std::string kept = dir.file("state/lumavoc/screen");
    const std::string windowSize = "Geometry: 600x400";
    {
        DesktopRun first(x, dir, {"--window", "600x400"}, dir.file("err1.txt"));
        ASSERT_TRUE(first.ready) << readFile(first.err);
        EXPECT_NE(first.geometry(x).find(windowSize), std::string::npos) << first.geometry(x);
        EXPECT_FALSE(first.fullScreen());
        ASSERT_TRUE(x.run("xdotool key F11"));
        ASSERT_TRUE(test::waitFor([&] { return first.count("full screen on") == 1; }))
            << readFile(first.err);
        ASSERT_TRUE(first.app->stop());
    }
    EXPECT_EQ(readFile(kept), "full\n");
    {
        DesktopRun second(x, dir, {"--window", "600x400"}, dir.file("err2.txt"));
        ASSERT_TRUE(second.ready) << readFile(second.err);
        EXPECT_TRUE(second.fullScreen()) << second.geometry(x);
        ASSERT_TRUE(x.run("xdotool key F11"));
        ASSERT_TRUE(test::waitFor([&] { return second.count("full screen off") == 1; }))
            << readFile(second.err);
        ASSERT_TRUE(second.app->stop());
    }
    EXPECT_EQ(readFile(kept), "windowed\n");
    {
        DesktopRun third(x, dir, {"--window", "600x400", "--fullscreen"}, dir.file("err3.txt"));
        ASSERT_TRUE(third.ready) << readFile(third.err);
        EXPECT_TRUE(third.fullScreen()) << third.geometry(x);
        ASSERT_TRUE(third.app->stop());
    }
    EXPECT_EQ(readFile(kept), "windowed\n") << "--fullscreen is for one run";
    {
        DesktopRun fourth(x, dir, {"--window", "600x400"}, dir.file("err4.txt"));
        ASSERT_TRUE(fourth.ready) << readFile(fourth.err);
        EXPECT_NE(fourth.geometry(x).find(windowSize), std::string::npos) << fourth.geometry(x);
        EXPECT_FALSE(fourth.fullScreen());
        ASSERT_TRUE(fourth.app->stop());
    }
}

// A kiosk for a family computer: full screen whatever the command line or the kept state says,
// F11 and Alt+Enter switch nothing, and Escape and the window's close button only bring up the
// grown-ups' question (passing it is KioskLeave's, in process). A quit from the system, as at
// the end of a session, still ends it cleanly.
TEST(WindowedApp, KioskStaysInFullScreenAndAsksBeforeLeaving) {
    if (!windowToolsThere()) {
        GTEST_SKIP() << "Xvfb, xdotool, xprop and the lumavoc target are needed";
    }
    test::ScratchDir dir("window-kiosk");
    test::VirtualDisplay x("1280x720x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    std::filesystem::create_directories(dir.file("state/lumavoc"));
    std::ofstream(dir.file("state/lumavoc/screen")) << "windowed\n";
    DesktopRun kiosk(x, dir, {"--kiosk", "--window", "600x400"}, dir.file("err.txt"));
    ASSERT_TRUE(kiosk.ready) << readFile(kiosk.err);
    EXPECT_EQ(kiosk.count("kiosk: full screen"), 1) << readFile(kiosk.err);
    EXPECT_TRUE(kiosk.fullScreen()) << kiosk.geometry(x);

    const std::string asks = "kiosk: leaving waits for the grown-ups' answer";
    ASSERT_TRUE(x.run("xdotool key F11 alt+Return Escape"));
    ASSERT_TRUE(test::waitFor([&] { return kiosk.count(asks) == 1; })) << readFile(kiosk.err);
    ASSERT_TRUE(test::askWindowToClose(x.name(), kiosk.window));
    ASSERT_TRUE(test::waitFor([&] { return kiosk.count(asks) == 2; })) << readFile(kiosk.err);
    // One more touch handled after both: the app is still there and playing.
    const int touches = kiosk.count("touch ended");
    ASSERT_TRUE(x.run("xdotool mousemove --window " + kiosk.window + " 5 5 click 1"));
    EXPECT_TRUE(test::waitFor([&] { return kiosk.count("touch ended") > touches; }));
    EXPECT_TRUE(kiosk.app->running()) << readFile(kiosk.err);
    EXPECT_EQ(kiosk.count("full screen off"), 0) << readFile(kiosk.err);
    EXPECT_EQ(kiosk.count("full screen on"), 0) << "nothing switched: " << readFile(kiosk.err);

    const auto status = kiosk.app->stop();
    ASSERT_TRUE(status) << "the app did not end when the system asked";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << readFile(kiosk.err);
    EXPECT_EQ(readFile(dir.file("state/lumavoc/screen")), "windowed\n")
        << "a kiosk's full screen is not the user's choice to keep";
}

}  // namespace
}  // namespace lv
