#pragma once

#include <functional>

#include "app/app.h"
#include "platform/services/app_starter.h"

namespace lv {

// Optional steps around the app's start-up, for the callers that need to see or set up the app
// itself (a test keeps its context, mutes the run or raises an alert over the first scene).
struct AppStartHooks {
    std::function<void(App&)> beforeStart;
    std::function<void(App&)> afterStart;
    // The languages the app speaks; none: the shipped ones. A test gives a table of its own,
    // which must outlive the app.
    const Languages* languages = nullptr;
};

// The one way every backend is handed the app: build it on the backend's services and start it.
AppStarter makeAppStarter(AppStartHooks hooks = {});

}  // namespace lv
