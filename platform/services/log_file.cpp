#include "platform/services/log_file.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace lv {

namespace fs = std::filesystem;

LogFile::LogFile(const std::string& dir, std::uintmax_t cap) : cap_(cap) {
    if (dir.empty()) return;
    std::error_code ec;
    fs::create_directories(dir, ec);
    path_ = (fs::path(dir) / "lumavoc.log").string();
    const auto size = fs::file_size(path_, ec);
    size_ = ec ? 0 : size;
    out_.open(path_, std::ios::app);
}

void LogFile::write(const std::string& line) {
    if (!out_.is_open()) return;
    // Lines of many runs share the file, so each carries its local time.
    char stamp[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S ", &local);
    const std::string entry = stamp + line + "\n";
    if (size_ > 0 && size_ + entry.size() > cap_) rotate();
    if (!out_.is_open()) return;
    out_ << entry;
    out_.flush();
    size_ += entry.size();
}

void LogFile::rotate() {
    out_.close();
    std::error_code ec;
    fs::rename(path_, path_ + ".1", ec);
    // Should the rename fail, the file is started afresh all the same: a bounded log matters
    // more than its oldest lines.
    out_.open(path_, std::ios::trunc);
    size_ = 0;
}

std::string defaultLogDir() {
    if (const char* xdg = std::getenv("XDG_STATE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / "lumavoc").string();
    if (const char* home = std::getenv("HOME"); home && *home)
        return (fs::path(home) / ".local" / "state" / "lumavoc").string();
    return {};
}

}  // namespace lv
