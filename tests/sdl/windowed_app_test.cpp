// The real windowed app on a virtual X display: a real click, through the window's stretch,
// must reach the canvas point the stretch maps it to.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/sdl/canvas_stretch.h"
#include "platform/sdl/sdl_backend.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_fixtures.h"

namespace lv {
namespace {

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A display number no X server uses now. The search starts at a place of this process's own,
// so that test runs side by side on one machine do not race for the same number.
int freeDisplay() {
    const int start = 100 + static_cast<int>(getpid() % 700);
    for (int n = start; n < start + 200; ++n) {
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
        const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
        if (!std::filesystem::exists(socket) && !std::filesystem::exists(lock)) return n;
    }
    return -1;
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
    const int display = freeDisplay();
    ASSERT_GT(display, 0);
    const std::string name = ":" + std::to_string(display);

    test::ChildProcess xvfb({"Xvfb", name, "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {});
    ASSERT_TRUE(xvfb.started());
    ASSERT_TRUE(test::waitFor([&] {
        return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(display));
    })) << "Xvfb did not come up on "
        << name;

    // A stand-in asset folder with nothing in it: the app must come up all the same.
    test::ScratchDir dir("window");
    std::filesystem::create_directories(dir.file("assets"));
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
        "DISPLAY=" + name + " xdotool windowsize --sync " + window + " 500 600";
    ASSERT_EQ(std::system(resize.c_str()), 0) << resize;
    const auto tall = CanvasStretch::forWindow(500, 600);
    // Near the far corner, still on the 1280 x 720 screen (the window sits at 140, 110).
    const Point corner{490, 590};
    // The app learns of the new size through its own events; the first click after it may
    // come before, so the check waits for a click that lands as the new size maps it.
    EXPECT_TRUE(test::waitFor([&] {
        const std::string command =
            "DISPLAY=" + name + " xdotool mousemove --window " + window + " 490 590 click 1";
        if (std::system(command.c_str()) != 0) return false;
        return readFile(log).find(touchLine("ended", tall.toCanvas(corner))) != std::string::npos;
    })) << readFile(log);

    // Asked to end, the app closes its window and leaves cleanly.
    const auto status = lumavoc.stop();
    ASSERT_TRUE(status) << "the app did not end when asked";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status << "\n"
                                                                 << readFile(log);
}

}  // namespace
}  // namespace lv
