// Lumavoc: picks the backend (a desktop window, or the headless script driver) and hands it
// the app.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/app_starter.h"
#include "app/asset_root.h"
#include "platform/headless/script_driver.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/services/install_paths.h"

namespace {

// The asset root of this run: the --assets folder, or else the shipped assets found from where
// the program itself lies. A run whose assets are missing stops before any window opens: a
// screen of missing pictures would only hide the mistake. False after saying why.
bool chooseAssets(lv::Options& options) {
    if (!options.assets.empty()) {
        if (lv::holdsAppAssets(options.assets)) return true;
        std::cerr << "lumavoc: --assets " << options.assets << ": holds none of the app's assets ("
                  << lv::kAppAssetsHint << ")\n";
        return false;
    }
#ifdef LUMAVOC_DEFAULT_ASSETS
    // The browser's module and its node driver have no install layout: their build says where
    // the assets lie (the page's file system, where they arrive in packs after start-up, or the
    // source tree for node).
    options.assets = LUMAVOC_DEFAULT_ASSETS;
    return true;
#endif
    const auto searched = lv::shippedDataCandidates(lv::executableDir(), "lumavoc");
    if (auto found = lv::firstHolding(searched, lv::holdsAppAssets)) {
        options.assets = *found;
        return true;
    }
    std::cerr << "lumavoc: cannot find the app's assets; looked in:";
    for (const auto& dir : searched) std::cerr << " " << dir;
    std::cerr << " (--assets DIR names them)\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = lv::Options::parse(args, "", error);
    if (!options) {
        std::cerr << "lumavoc: " << error << "\n" << lv::Options::usage() << "\n";
        return 2;
    }
    if (options->help) {
        std::cout << lv::Options::helpText();
        return 0;
    }
    if (options->version) {
        std::cout << "lumavoc " << LUMAVOC_VERSION << "\n";
        return 0;
    }
    for (const auto& note : options->notes) std::cerr << "lumavoc: " << note << "\n";
    if (!chooseAssets(*options)) return 2;

    const lv::AppStarter start = lv::makeAppStarter();
    if (!options->script) return lv::runWindowed(*options, start);
#ifdef LUMAVOC_WITHOUT_SCRIPT_DRIVER
    // The page's module: scripts run in the node build of the same code, so the page does not
    // download the driver.
    std::cerr
        << "lumavoc: --script: this build has no script driver (the node build runs scripts)\n";
    return 2;
#else
    const lv::ScriptBackend backend = lv::makeScriptBackend(*options);
    if (*options->script == "-")
        return lv::runScript(*options, std::cin, std::cout, start, backend);
    std::ifstream script(*options->script);
    if (!script) {
        std::cerr << "lumavoc: cannot read the script " << *options->script << "\n";
        return 2;
    }
    return lv::runScript(*options, script, std::cout, start, backend);
#endif
}
