/*
 * Runs a shell command for the tests and gathers its output and exit status. Standard output comes
 * through popen's pipe; standard error goes to a temporary file, read once pclose has waited for
 * the end.
 */
#include "tests/desktop/command.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "tests/support/test_app.h"

namespace lv::test {

CommandResult runCommand(const std::string& command) {
    TempDir dir;
    const std::string errFile = dir.path() + "/stderr.txt";
    CommandResult result;
    // The redirection comes last, so in a pipeline it belongs to the final command.
    FILE* pipe = popen((command + " 2>" + shellQuoted(errFile)).c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.out.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream err;
    err << in.rdbuf();
    result.err = err.str();
    return result;
}

std::string shellQuoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        // Nothing can be escaped inside single quotes, so the quote is closed, escaped and
        // reopened: it's becomes 'it'\''s'.
        if (c == '\'')
            out += "'\\''";
        else
            out += c;
    }
    return out + "'";
}

}  // namespace lv::test
