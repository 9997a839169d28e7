/*
 * Replaces a file's content by one of two routes, chosen in replaceFile from what stat finds at
 * the path. A regular or absent file goes through createBeside, writeAll, fsync, close and rename,
 * in that order, so the target name changes only at the last step. Other existing things are
 * opened and written directly. The helpers leave their failure in errno, which why() turns into
 * text, so it has to be read before another call can overwrite it.
 */
#include "platform/services/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace lv {

namespace {

std::string why(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Every byte, through short writes and interruptions.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write that returns 0 sets no error of its own, so errno is given a value for why()
            // to describe.
            if (n == 0) errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool writeInPlace(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = why("cannot open " + path);
        return false;
    }
    const bool written = writeAll(fd, bytes);
    if (!written) error = why("cannot write " + path);
    // The descriptor is closed after a failed write too, but then the write's error is the one
    // reported.
    if (::close(fd) != 0 && written) {
        error = why("cannot write " + path);
        return false;
    }
    return written;
}

// A new file beside `target`, open for writing, with a name no other writer uses.
int createBeside(const std::string& target, std::string& name) {
    const std::filesystem::path t(target);
    const std::string stem = (t.parent_path() / ("." + t.filename().string())).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = stem + "." + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".part";
        // O_EXCL makes open fail if the name is taken, so the loop moves on from "-0.part" to
        // "-1.part"; any other error ends it at once with errno intact.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool writeAndRename(const std::string& target, std::string_view bytes, const struct stat* old,
                    std::string& error) {
    std::string partial;
    const int fd = createBeside(target, partial);
    if (fd < 0) {
        error = why("cannot create a file beside " + target);
        return false;
    }
    // A file that is replaced keeps its permissions.
    bool ok = !old || ::fchmod(fd, old->st_mode & 07777) == 0;
    ok = ok && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!ok) error = why("cannot write " + target);
    // close can still report a write error, so the rename waits for its result.
    if (::close(fd) != 0 && ok) {
        error = why("cannot write " + target);
        ok = false;
    }
    if (ok && ::rename(partial.c_str(), target.c_str()) != 0) {
        error = why("cannot put the file in place at " + target);
        ok = false;
    }
    if (!ok) ::unlink(partial.c_str());
    return ok;
}

}  // namespace

bool replaceFile(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT) {
            error = why("cannot write " + path);
            return false;
        }
        return writeAndRename(path, bytes, nullptr, error);
    }
    if (!S_ISREG(st.st_mode)) return writeInPlace(path, bytes, error);
    std::error_code ec;
    // Renaming onto a link would replace the link itself, so its target is resolved first, and the
    // temporary file then lands in that target's folder.
    const auto resolved = std::filesystem::canonical(path, ec);
    if (ec) {
        error = "cannot write " + path + ": " + ec.message();
        return false;
    }
    return writeAndRename(resolved.string(), bytes, &st, error);
}

}  // namespace lv
