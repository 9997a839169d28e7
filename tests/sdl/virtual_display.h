#pragma once

// A virtual X screen (Xvfb) of a test's own, up and taking clients before the test goes on.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/sdl/child_process.h"

namespace lv::test {

// The server picks its display number itself and holds that number's lock before it says
// which it is, so tests side by side (of this run, another build's, another checkout's) never
// take the same one. It writes the number to a pipe only once it takes clients: reading that
// line is the wait. And it never resets: an X server whose last client leaves (a probe, an
// xdotool query before the app has connected) resets, and turns away whoever connects in the
// meantime; on a loaded machine that is long enough for the app's start ("x11 not available").
class VirtualDisplay {
  public:
    // `screen` as Xvfb's -screen takes it; the server's own messages go to `logFile`.
    explicit VirtualDisplay(const std::string& screen, const std::string& logFile) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        // Far from descriptor 3, which the child gets the write end as.
        const int readEnd = fcntl(ends[0], F_DUPFD_CLOEXEC, 10);
        const int writeEnd = fcntl(ends[1], F_DUPFD_CLOEXEC, 10);
        close(ends[0]);
        close(ends[1]);
        xvfb_ = std::make_unique<ChildProcess>(
            std::vector<std::string>{"Xvfb", "-displayfd", std::to_string(ChildProcess::kPassedFd),
                                     "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
            std::map<std::string, std::string>{}, logFile, "", writeEnd);
        // Only the server holds the write end now: should it end, the read below ends too.
        close(writeEnd);
        if (xvfb_->started()) name_ = readDisplayLine(readEnd);
        close(readEnd);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool up() const { return !name_.empty(); }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }
    pid_t serverPid() const { return xvfb_ ? xvfb_->pid() : -1; }
    // Runs an X client (xdotool, xprop) on this display; its standard output.
    std::string query(const std::string& command) const {
        return commandOutput("DISPLAY=" + name_ + " " + command + " 2>/dev/null");
    }
    bool run(const std::string& command) const {
        return std::system(("DISPLAY=" + name_ + " " + command).c_str()) == 0;
    }

  private:
    // The number and its newline, or nothing when the server ended (or hung) before.
    static std::string readDisplayLine(int fd) {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return "";
            pollfd p{fd, POLLIN, 0};
            const int ready = poll(&p, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return "";
            char c = 0;
            const ssize_t n = read(fd, &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return "";
            if (c == '\n') return line.empty() ? "" : ":" + line;
            line += c;
        }
    }

    std::unique_ptr<ChildProcess> xvfb_;
    std::string name_;
};

}  // namespace lv::test
