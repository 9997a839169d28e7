// Lumavoc: picks the backend (a desktop window, or the headless script driver) and hands it
// the app.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/headless/script_driver.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = lv::Options::parse(args, LUMAVOC_DEFAULT_ASSETS, error);
    if (!options) {
        std::cerr << "lumavoc: " << error << "\n" << lv::Options::usage() << "\n";
        return 2;
    }
    const lv::AppStarter start = [](lv::Services& services) {
        auto app = std::make_shared<lv::App>(services);
        app->start();
        return std::shared_ptr<void>(app);
    };
    if (!options->script) return lv::runWindowed(*options, start);

    const lv::ScriptBackend backend = lv::makeScriptBackend(*options);
    if (*options->script == "-")
        return lv::runScript(*options, std::cin, std::cout, start, backend);
    std::ifstream script(*options->script);
    if (!script) {
        std::cerr << "lumavoc: cannot read the script " << *options->script << "\n";
        return 2;
    }
    return lv::runScript(*options, script, std::cout, start, backend);
}
