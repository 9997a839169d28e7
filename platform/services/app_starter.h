#pragma once

#include <functional>
#include <memory>

namespace lv {

struct Services;

// What a backend is handed to run: it builds and starts the app on the backend's services, and
// the result keeps the app alive until the backend lets it go.
using AppStarter = std::function<std::shared_ptr<void>(Services&)>;

}  // namespace lv
