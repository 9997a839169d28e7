#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace lv {

// A log kept across runs without growing without end: lines are appended to `lumavoc.log`, and
// once the file reaches its cap it becomes `lumavoc.log.1` (replacing the one before) and a
// fresh file is started. So at most about twice the cap is ever kept on disk.
class LogFile {
  public:
    static constexpr std::uintmax_t kDefaultCap = 256 * 1024;

    // Opens (creating the folder if needed) `dir`/lumavoc.log; ok() says whether that worked.
    explicit LogFile(const std::string& dir, std::uintmax_t cap = kDefaultCap);

    bool ok() const { return out_.is_open(); }
    const std::string& path() const { return path_; }
    // Appends one line with the local time in front, and rotates first when the file is full. A
    // write that fails is dropped: the log must never stop the app.
    void write(const std::string& line);

  private:
    void rotate();

    std::string path_;
    std::uintmax_t cap_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

// Where the desktop app keeps its log: $XDG_STATE_HOME/lumavoc, or ~/.local/state/lumavoc;
// empty when neither can be told.
std::string defaultLogDir();

}  // namespace lv
