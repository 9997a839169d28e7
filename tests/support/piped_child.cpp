/*
 * Runs a child program over two pipes and hands its output back line by line. The constructor
 * makes the pipes and spawns the child; send() then feeds in_, while readLine() collects from out_
 * into buffer_, which outlives each call. Both kill() and the destructor end in wait(), where the
 * child is reaped once and its status kept.
 */
#include "tests/support/piped_child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace lv::test {

PipedChild::PipedChild(const std::vector<std::string>& argv) {
    // A child killed while the test still writes to it must not take the test along.
    ::signal(SIGPIPE, SIG_IGN);
    int toChild[2];
    int fromChild[2];
    // Without O_CLOEXEC the child would inherit the write end of its own input and not see it end
    // after closeInput(). The dup2 actions below leave descriptors 0 and 1 open across the exec.
    if (::pipe2(toChild, O_CLOEXEC) != 0) return;
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    in_ = toChild[1];
    out_ = fromChild[0];
}

PipedChild::~PipedChild() {
    if (pid_ > 0 && !ended_) kill();
    closeInput();
    if (out_ >= 0) ::close(out_);
}

bool PipedChild::send(const std::string& text) {
    std::size_t done = 0;
    // A pipe may take only part of the text, so the loop goes on from `done`.
    while (in_ >= 0 && done < text.size()) {
        const ssize_t n = ::write(in_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return in_ >= 0;
}

void PipedChild::closeInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
}

std::optional<std::string> PipedChild::readLine(int patienceMs) {
    for (;;) {
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            std::string line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            return line;
        }
        if (out_ < 0) return std::nullopt;
        // The patience starts afresh with each wait, so a line arriving in pieces may take longer
        // in total.
        pollfd ready{out_, POLLIN, 0};
        const int r = ::poll(&ready, 1, patienceMs);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return std::nullopt;
        char chunk[65536];
        const ssize_t n = ::read(out_, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return std::nullopt;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void PipedChild::kill() {
    if (pid_ <= 0 || ended_) return;
    ::kill(pid_, SIGKILL);
    wait();
}

int PipedChild::wait() {
    if (pid_ <= 0) return -1;
    // A reaped pid may be given to another process, so waitpid is not called again.
    if (!ended_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        ended_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

}  // namespace lv::test
