#pragma once

#include <string>
#include <string_view>

namespace lv {

// Makes `bytes` the whole content of the file at `path`, or reports why it could not.
//
// A regular file, or one that does not exist yet, is written under a temporary name beside it
// and renamed into place only once every byte is written and on the disk: a failure (a full
// disk, a vanished folder) leaves what was there before and no partial file. Anything else that
// already exists there (a device, a pipe) is written in place. A symbolic link is followed, so
// the file it points to is the one replaced.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace lv
