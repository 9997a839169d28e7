#include "progress/damaged_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace lv {

namespace {

namespace fs = std::filesystem;

// What SQLite keeps beside a database while it writes it.
const char* const kCompanions[] = {"-journal", "-wal"};

std::string timeStamp(std::time_t now) {
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// Claims `path` by creating it empty; false when something of that name is there already.
bool claim(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

struct Move {
    std::string from;
    std::string to;
};

// Claims a free name for the file and for each companion it has, so that no rename below can
// replace anything. What was claimed is given back when a name is taken.
std::optional<std::vector<Move>> claimNames(const std::string& path, const std::string& base) {
    std::vector<Move> moves{{path, base}};
    for (const char* suffix : kCompanions) {
        if (exists(path + suffix)) moves.push_back({path + suffix, base + suffix});
    }
    std::vector<std::string> claimed;
    for (const Move& m : moves) {
        if (!claim(m.to)) {
            const int error = errno;
            for (const auto& c : claimed) ::unlink(c.c_str());
            errno = error;
            return std::nullopt;
        }
        claimed.push_back(m.to);
    }
    return moves;
}

}  // namespace

std::optional<std::string> setAsideDamaged(const std::string& path, std::time_t now,
                                           std::string& why) {
    const std::string stamp = path + ".damaged-" + timeStamp(now);
    constexpr int kTries = 1000;
    for (int n = 1; n <= kTries; ++n) {
        const std::string base = n == 1 ? stamp : stamp + "-" + std::to_string(n);
        auto moves = claimNames(path, base);
        if (!moves) {
            if (errno == EEXIST) continue;
            why = std::strerror(errno);
            return std::nullopt;
        }
        // Companions first: a journal left behind without its file would be taken for the
        // fresh store's and thrown away.
        for (auto it = moves->rbegin(); it != moves->rend(); ++it) {
            if (std::rename(it->from.c_str(), it->to.c_str()) != 0) {
                why = std::strerror(errno);  // before the clean-up below can change errno
                for (auto left = it; left != moves->rend(); ++left) ::unlink(left->to.c_str());
                return std::nullopt;
            }
        }
        return base;
    }
    why = "no free name for it";
    return std::nullopt;
}

}  // namespace lv
