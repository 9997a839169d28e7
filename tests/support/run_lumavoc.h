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

// Runs build/lumavoc headless on `script` with extra command-line words (already quoted for
// the shell). `launcher`, when given, comes in front of the binary (e.g. to run it as another
// user).
ScriptResult runLumavocScript(const std::string& script, const std::string& extraArgs,
                              const std::string& launcher = "");

}  // namespace lv::test
