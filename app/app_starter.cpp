/*
 * Turns optional hooks into a function that builds the app on the services it is given and starts
 * it, with the hooks run around the start.
 */
#include "app/app_starter.h"

#include <memory>
#include <utility>

namespace lv {

AppStarter makeAppStarter(AppStartHooks hooks) {
    return [hooks = std::move(hooks)](Services& services) {
        auto app = std::make_shared<App>(services,
                                         hooks.languages ? *hooks.languages : shippedLanguages());
        if (hooks.beforeStart) hooks.beforeStart(*app);
        app->start();
        if (hooks.afterStart) hooks.afterStart(*app);
        // The void pointer still shares ownership and destroys a real App when the last owner lets
        // go.
        return std::shared_ptr<void>(app);
    };
}

}  // namespace lv
