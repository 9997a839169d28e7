#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace lv {

// Moves a damaged data.db out of the way under a name of its own beside it,
// "data.db.damaged-20261224T013005Z" (UTC, when it was found), so that its bytes are kept and
// a fresh store can start in its place. An existing file of that name is never replaced: the
// next free of "...Z-2", "...Z-3" and so on is taken. A rollback journal beside the file goes
// with it under the matching name, so that the pair can still be read together. Returns the
// new path, or none with the reason in `why`.
std::optional<std::string> setAsideDamaged(const std::string& path, std::time_t now,
                                           std::string& why);

}  // namespace lv
