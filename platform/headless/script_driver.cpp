#include "platform/headless/script_driver.h"

#include "platform/headless/headless_app.h"

namespace lv {

int runScript(const Options& options, std::istream& script, std::ostream& out,
              const AppStarter& start, const ScriptBackend& backend) {
    HeadlessApp app(options, out, backend);
    app.start(start);
    for (std::string line; std::getline(script, line);) {
        if (!app.run(line)) break;
    }
    return app.hadError() ? 2 : 0;
}

}  // namespace lv
