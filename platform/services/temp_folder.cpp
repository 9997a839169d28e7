/*
 * Creates the temporary folder when it is missing, then judges what really lies at that path
 * before it is used. The first check that fails ends the preparation with its reason, which
 * usableTempFolder turns into a console line and an empty path.
 */
#include "platform/services/temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/services/console.h"

namespace lv {

namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = S_IRWXU;

// The folder's own entry, not what a link there points to.
std::optional<std::string> checkEntry(const std::string& dir, struct stat& entry) {
    if (lstat(dir.c_str(), &entry) != 0) return std::string("cannot be read: ") + strerror(errno);
    if (S_ISLNK(entry.st_mode)) return std::string("it is a link");
    if (!S_ISDIR(entry.st_mode)) return std::string("it is not a folder");
#ifndef __EMSCRIPTEN__
    // The browser build's file systems have no users of their own to tell apart.
    if (entry.st_uid != geteuid()) return std::string("it belongs to another user");
#endif
    return std::nullopt;
}

}  // namespace

std::optional<std::string> prepareTempFolder(const std::string& dir, TempFolderChoice choice) {
    std::error_code ec;
    const fs::path path(dir);
    // A bare name has no parent to create, and the root is its own parent.
    if (path.has_parent_path() && path.parent_path() != path) {
        // With `ec` a failure does not throw; if the parent is still missing, the mkdir below
        // fails and gives the reason.
        fs::create_directories(path.parent_path(), ec);
    }
    // An existing entry is no error here, since a folder may remain from an earlier run;
    // checkEntry decides whether it will do.
    if (mkdir(dir.c_str(), kOwnerOnly) != 0 && errno != EEXIST) {
        return std::string("cannot be created: ") + strerror(errno);
    }
    struct stat entry {};
    if (auto wrong = checkEntry(dir, entry)) return wrong;
    // A default folder with mode 0755 is set to 0700, while a given folder keeps its rights.
    if (choice == TempFolderChoice::Default && (entry.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
        chmod(dir.c_str(), kOwnerOnly) != 0) {
        return std::string("its rights cannot be kept to this user: ") + strerror(errno);
    }
    return std::nullopt;
}

std::string usableTempFolder(const std::string& dir, TempFolderChoice choice, Console& console) {
    const auto wrong = prepareTempFolder(dir, choice);
    if (!wrong) return dir;
    console.print(dir + ": not used for temporary files (" + *wrong +
                  "); the profile picture is not kept this run");
    return "";
}

}  // namespace lv
