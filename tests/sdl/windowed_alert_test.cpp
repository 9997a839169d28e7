// The real windowed app on a virtual X display with an alert up: real clicks go to the alert
// and not to the app until its button is clicked, and once the app has quit nothing it started
// is still running.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/app_starter.h"
#include "platform/common/alert_panel.h"
#include "platform/common/diagnostics.h"
#include "platform/sdl/renderer/font_library.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/services.h"
#include "tests/sdl/child_process.h"
#include "tests/sdl/sdl_fixtures.h"
#include "tests/sdl/virtual_display.h"

namespace lv {
namespace {

const char* kTitle = "Network Error";
const char* kMessage = "Download of profile picture failed, please check your network connection";

std::string readFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// The processes whose parent is this one, but for `except`.
std::vector<pid_t> childrenOfThisProcess(pid_t except) {
    std::vector<pid_t> out;
    for (const auto& e : std::filesystem::directory_iterator("/proc")) {
        const std::string name = e.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string stat = readFile(e.path().string() + "/stat");
        // pid (comm) state ppid ...: the name may hold spaces and brackets, so read after the
        // last bracket.
        const auto close = stat.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        pid_t parent = 0;
        rest >> state >> parent;
        const pid_t pid = static_cast<pid_t>(std::stol(name));
        if (parent == getpid() && pid != except && state != "Z") out.push_back(pid);
    }
    return out;
}

// The windowed app in this forked child, with the alert raised as the sharing flow raises it,
// right after start-up; it runs until asked to quit.
[[noreturn]] void runAppWithAnAlert(const std::string& display, const test::ScratchDir& dir) {
    const int out = ::open(dir.file("out.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::setenv("DISPLAY", display.c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    ::setenv(kTouchLogVariable, "1", 1);
    // Its log and the kept full screen of this run only, not the user's.
    ::setenv("XDG_STATE_HOME", dir.file("state").c_str(), 1);
    // SDL shows a system message box through the desktop's dialog program where there is one:
    // this stand-in stays up as a dialog nobody has answered yet would.
    const std::string bin = dir.file("bin");
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/zenity") << "#!/bin/sh\nexec sleep 30\n";
    std::filesystem::permissions(bin + "/zenity", std::filesystem::perms::owner_all);
    const char* path = std::getenv("PATH");
    ::setenv("PATH", (bin + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
    Options options;
    options.assets = LUMAVOC_SOURCE_DIR "/assets";
    options.dataDir = dir.file("data");
    options.tempDir = dir.file("tmp");
    options.windowSize = "1024x768";
    const int status =
        runWindowed(options, makeAppStarter({.afterStart = [](App& app) {
                        app.context().services.system.alert(kTitle, kMessage, {"OK"});
                    }}));
    std::cout.flush();
    // Straight out: nothing of the test framework runs in the child.
    ::_exit(status);
}

TEST(WindowedApp, AlertTakesTheClicksAndLeavesNoProcessBehind) {
    if (!test::onPath("Xvfb") || !test::onPath("xdotool")) {
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps installs them)";
    }
    // The child starts SDL afresh on the X display; it must not inherit SDL brought up by
    // tests before this one in the same process (ctest runs each test in a process of its own).
    if (SDL_WasInit(0) != 0) GTEST_SKIP() << "run on its own: SDL is already up in this process";

    // Whatever the app leaves running when it ends becomes this process's child, to be found.
    ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    test::ScratchDir dir("alert-window");
    test::VirtualDisplay x("1280x1024x24", dir.file("xvfb.txt"));
    ASSERT_TRUE(x.up()) << "Xvfb did not come up: " << readFile(dir.file("xvfb.txt"));
    const std::string name = x.name();

    const std::string log = dir.file("out.txt");
    std::cout.flush();
    const pid_t app = fork();
    ASSERT_GE(app, 0);
    if (app == 0) runAppWithAnAlert(name, dir);

    auto reap = [&](std::chrono::milliseconds within) -> std::optional<int> {
        std::optional<int> status;
        test::waitFor(
            [&] {
                int s = 0;
                if (waitpid(app, &s, WNOHANG) == app) status = s;
                return status.has_value();
            },
            within);
        return status;
    };
    std::string window;
    const bool visible = test::waitFor([&] {
        window = test::commandOutput(
            "DISPLAY=" + name + " xdotool search --onlyvisible --name '^Lumavoc$' 2>/dev/null");
        return !window.empty();
    });
    if (!visible) {
        kill(app, SIGKILL);
        reap(test::kPatience);
        FAIL() << "no window\n" << readFile(log);
    }
    window = window.substr(0, window.find('\n'));

    // Where the alert's button is: the same panel with the same font, in a window that shows
    // the canvas one to one.
    Diagnostics diagnostics;
    FontLibrary fonts(diagnostics);
    TtfTextMetrics metrics(fonts);
    AlertPanel panel(metrics);
    panel.show({kTitle, kMessage, {"OK"}});
    const Point ok = panel.layout().buttons.at(0).centre;
    auto click = [&](Point at) {
        const std::string command = "DISPLAY=" + name + " xdotool mousemove --window " + window +
                                    " " + std::to_string(int(at.x)) + " " +
                                    std::to_string(int(at.y)) + " click 1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    };
    // Beside the alert, then on its button, then beside it again: only the last click is the
    // app's.
    click({100, 100});
    click(ok);
    click({100, 100});
    EXPECT_TRUE(test::waitFor([&] {
        return readFile(log).find("touch ended 100.00 100.00") != std::string::npos;
    })) << readFile(log);
    const std::string touches = readFile(log);
    EXPECT_EQ(count(touches, "touch began"), 1u) << touches;
    EXPECT_EQ(count(touches, "touch ended"), 1u) << touches;

    // Asked to end, the app ends, and nothing of it is left.
    kill(app, SIGTERM);
    const auto status = reap(test::kPatience);
    if (!status) kill(app, SIGKILL), reap(test::kPatience);
    ASSERT_TRUE(status) << "the app did not end when asked\n" << readFile(log);
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    const auto left = childrenOfThisProcess(x.serverPid());
    EXPECT_TRUE(left.empty()) << left.size() << " processes of the app outlived it";
    for (pid_t p : left) {
        kill(p, SIGKILL);
        waitpid(p, nullptr, 0);
    }
}

}  // namespace
}  // namespace lv
