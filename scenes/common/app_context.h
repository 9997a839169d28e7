#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "progress/progress_store.h"
#include "scenes/common/muting.h"
#include "scenes/common/session.h"

namespace lv {

// What every scene is given: the platform, the session record, and the scene changes that
// the app makes in more than one place.
class AppContext {
  public:
    AppContext(Services& services, ProgressMemory& progressMemory)
        : services(services),
          engine(services.engine),
          progressMemory(progressMemory),
          muting(services.sound) {}

    Services& services;
    Engine& engine;
    Session session;
    // Where progress lives for this run when data.db cannot be used.
    ProgressMemory& progressMemory;
    Muting muting;

    // Opens the scene's own connection to the progress store.
    std::unique_ptr<ProgressStore> openProgress();

    // Removes every held scene, then fades to `name` over 500 ms.
    void standardSceneChange(const std::string& name);
    // Fades to the share status screen with `sharingText`, removing nothing.
    void goToShareScreen(const std::string& sharingText);
    // The quiz's hand-over: go to the result first, then tidy up behind it.
    void quizHandOver();
};

}  // namespace lv
