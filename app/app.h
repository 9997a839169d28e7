#pragma once

#include <memory>

#include "app/leave_gate.h"
#include "scenes/common/app_context.h"
#include "scenes/languages/shipped_languages.h"

namespace lv {

// The application shell: the scene catalogue and start-up.
class App {
  public:
    // The app speaks `languages`: the shipped ones, or a test's own.
    explicit App(Services& services, const Languages& languages = shippedLanguages());
    // The scenes go first: each holds the context, which goes with the app.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    // Hides the status bar, starts the music, opens the menu and keeps the screen awake.
    void start();
    AppContext& context() { return context_; }

  private:
    void registerScenes();
    ProgressMemory progressMemory_;
    AppContext context_;
    LeaveGate leaveGate_{context_};
};

}  // namespace lv
