/*
 * Runs a script through the driver in a shell and returns its exit status, raw output and parsed
 * lines. The script file lives in a temporary directory that goes when the function returns, after
 * pclose has waited for the command.
 */
#include "tests/support/run_lumavoc.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/test_app.h"

namespace lv::test {

std::string scriptDriverCommand() {
    const char* driver = std::getenv("LUMAVOC_SCRIPT_DRIVER");
    if (driver && *driver) return driver;
    return std::string("'") + LUMAVOC_BINARY_DIR + "/lumavoc'";
}

ScriptResult runLumavocScript(const std::string& script, const std::string& extraArgs,
                              const std::string& launcher) {
    TempDir dir;
    const std::string scriptFile = dir.path() + "/script.txt";
    // The unnamed stream closes at the end of this statement, so the script is on disk before the
    // shell starts.
    std::ofstream(scriptFile) << script;
    const std::string command = launcher + " " + scriptDriverCommand() + " --script '" +
                                scriptFile + "' " + extraArgs + " 2>/dev/null";
    ScriptResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) result.raw.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(result.raw);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not JSON becomes a discarded value instead of
        // throwing.
        result.lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    return result;
}

}  // namespace lv::test
