#pragma once

#include <string>

namespace lv {

// True when `name` names one file directly inside a directory: not empty, not "." or "..",
// and free of path separators and NUL.
bool isPlainFileName(const std::string& name);

// Keeps ASCII letters and digits and replaces every other byte with '_', so that any text
// becomes a plain file name.
std::string toPlainFileName(const std::string& text);

}  // namespace lv
