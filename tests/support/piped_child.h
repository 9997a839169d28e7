#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace lv::test {

// A program run beside the test with its standard input and output on pipes (its error output
// goes nowhere), so that the test can feed it commands, read its lines as they come and stop it
// at a moment of its choosing. Killed and reaped with the object if still running.
class PipedChild {
  public:
    explicit PipedChild(const std::vector<std::string>& argv);
    ~PipedChild();
    PipedChild(const PipedChild&) = delete;
    PipedChild& operator=(const PipedChild&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // False once the child no longer reads.
    bool send(const std::string& text);
    void closeInput();
    // The next whole line of its output, without the newline; none at the end of its output, or
    // when nothing came within `patienceMs` (a guard against a hung child, not a measure).
    std::optional<std::string> readLine(int patienceMs = 20000);
    // What it wrote after the last whole line (a line cut short by a kill).
    const std::string& rest() const { return buffer_; }
    // SIGKILL, then reaps it.
    void kill();
    // Waits for it to end: its exit status, or -1 when a signal ended it.
    int wait();

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    std::string buffer_;
    bool ended_ = false;
    int status_ = -1;
};

}  // namespace lv::test
