#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace lv::test {

struct ScriptResult {
    int status = -1;
    std::vector<nlohmann::json> lines;  // stdout, one JSON object a line
    std::string raw;
};

// The command that starts the script driver: build/lumavoc, or what the environment variable
// LUMAVOC_SCRIPT_DRIVER says (a shell command line, e.g. "node build-web/node/lumavoc.js"), so
// that the same tests check the browser build's driver under node.
std::string scriptDriverCommand();

// Runs build/lumavoc headless on `script` with extra command-line words (already quoted for
// the shell). `launcher`, when given, comes in front of the binary (e.g. to run it as another
// user).
ScriptResult runLumavocScript(const std::string& script, const std::string& extraArgs,
                              const std::string& launcher = "");

}  // namespace lv::test
