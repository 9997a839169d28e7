#pragma once

// Starting and stopping the helper programs of the end-to-end tests (Xvfb, the app itself).

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace lv::test {

// How long a wait for another process lasts before the test gives up on it. Only a hang should
// ever reach it: on a loaded machine (two cores, every one of them busy, a sanitizer build) a
// window takes many seconds to come up, so this is far longer than any wait should be.
inline constexpr std::chrono::milliseconds kPatience = std::chrono::minutes(2);

// A child process, stopped (SIGTERM, then SIGKILL) when it goes out of scope.
class ChildProcess {
  public:
    // `env` is added to, and replaces entries of, this process's environment. Standard output
    // and error go to `outputFile` when given; standard error to `errorFile` when that is given.
    // `passedFd`, when given, is the child's descriptor 3 (a pipe it reports back on).
    ChildProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::string>& env, const std::string& outputFile = "",
                 const std::string& errorFile = "", int passedFd = -1) {
        std::map<std::string, std::string> merged;
        for (char** e = environ; *e; ++e) {
            const std::string entry(*e);
            const auto eq = entry.find('=');
            if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
        }
        for (const auto& [k, v] : env) merged[k] = v;
        std::vector<std::string> envText;
        for (const auto& [k, v] : merged) envText.push_back(k + "=" + v);
        std::vector<char*> envp;
        for (auto& s : envText) envp.push_back(s.data());
        envp.push_back(nullptr);
        std::vector<std::string> args = argv;
        std::vector<char*> argp;
        for (auto& s : args) argp.push_back(s.data());
        argp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = outputFile.empty() ? "/dev/null" : outputFile;
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (errorFile.empty()) {
            posix_spawn_file_actions_adddup2(&actions, 1, 2);
        } else {
            posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        if (passedFd >= 0) posix_spawn_file_actions_adddup2(&actions, passedFd, kPassedFd);
        if (posix_spawnp(&pid_, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~ChildProcess() { stop(); }
    static constexpr int kPassedFd = 3;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // False once the child has ended (its status is then kept for stop()).
    bool running() {
        if (pid_ <= 0) return false;
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
        pid_ = -1;
        status_ = status;
        return false;
    }
    pid_t pid() const { return pid_; }

    // Asks the child to end; its wait status, or nothing when it had to be killed.
    std::optional<int> stop(std::chrono::milliseconds grace = kPatience) {
        if (pid_ <= 0) return status_;
        kill(pid_, SIGTERM);
        const auto until = std::chrono::steady_clock::now() + grace;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = status;
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        hangReport_ = threadStates(pid_);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        return std::nullopt;
    }

    // Waits for the child to end by itself; its wait status, or nothing when it is still up.
    std::optional<int> waitForExit(std::chrono::milliseconds within = kPatience) {
        if (pid_ <= 0) return status_;
        const auto until = std::chrono::steady_clock::now() + within;
        do {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                status_ = status;
                return status_;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        } while (std::chrono::steady_clock::now() < until);
        hangReport_ = threadStates(pid_);
        return std::nullopt;
    }

    // The ids of the child's threads that do not block `signal`: those the system may hand a
    // signal sent to the process to.
    std::vector<pid_t> threadsTaking(int signal) const {
        std::vector<pid_t> out;
        std::error_code ec;
        const std::filesystem::path tasks = "/proc/" + std::to_string(pid_) + "/task";
        for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
            std::ifstream status(task.path() / "status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("SigBlk:", 0) != 0) continue;
                const unsigned long long blocked = std::stoull(line.substr(7), nullptr, 16);
                if (!((blocked >> (signal - 1)) & 1))
                    out.push_back(std::stoi(task.path().filename().string()));
            }
        }
        return out;
    }

    // What each thread of the child was doing when it had to be killed: name, state and the
    // kernel function it waited in, one thread a line. Empty when it ended when asked.
    const std::string& hangReport() const { return hangReport_; }

  private:
    static std::string threadStates(pid_t pid) {
        auto firstLine = [](const std::filesystem::path& file) {
            std::string line;
            if (FILE* f = std::fopen(file.c_str(), "r")) {
                char buf[512];
                if (std::fgets(buf, sizeof buf, f)) line = buf;
                std::fclose(f);
            }
            while (!line.empty() && line.back() == '\n') line.pop_back();
            return line;
        };
        std::string out;
        std::error_code ec;
        const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
        for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
            const std::string stat = firstLine(task.path() / "stat");
            const auto close = stat.rfind(')');
            const std::string state = close == std::string::npos ? "?" : stat.substr(close + 2, 1);
            out += task.path().filename().string() + " " + firstLine(task.path() / "comm") + " " +
                   state + " " + firstLine(task.path() / "wchan") + "\n";
        }
        return out;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
    std::string hangReport_;
};

// Polls `ready` until it holds or `timeout` passes: waiting for another process, not timing.
inline bool waitFor(const std::function<bool()>& ready,
                    std::chrono::milliseconds timeout = kPatience) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return ready();
}

inline bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return false;
    std::string dirs(path);
    for (std::size_t start = 0; start <= dirs.size();) {
        const auto end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
        std::error_code ec;
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec))
            return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

// Standard output of a shell command, for the short xdotool queries.
inline std::string commandOutput(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (std::fgets(buf, sizeof buf, p)) out += buf;
        pclose(p);
    }
    return out;
}

}  // namespace lv::test
