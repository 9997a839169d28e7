#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lv {

// The folder of the running program, from the system rather than from argv[0], so that a
// program started through a link or from PATH still finds what it ships with. Empty when the
// system cannot tell.
std::string executableDir();

// Where a program in `programDir` looks for the data it ships with, in order: the installed
// layout (PREFIX/bin/NAME next to PREFIX/share/NAME), then the build tree's `assets` link next
// to the program.
std::vector<std::string> shippedDataCandidates(const std::string& programDir,
                                               const std::string& name);

// The first of `candidates` that `holds` accepts.
std::optional<std::string> firstHolding(const std::vector<std::string>& candidates,
                                        const std::function<bool(const std::string&)>& holds);

}  // namespace lv
