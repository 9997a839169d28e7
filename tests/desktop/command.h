#pragma once

#include <string>

namespace lv::test {

struct CommandResult {
    int status = -1;  // the exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// Runs `command` through the shell, with its standard output and error kept apart.
CommandResult runCommand(const std::string& command);

// `text` in single quotes for the shell.
std::string shellQuoted(const std::string& text);

}  // namespace lv::test
