#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/services/services.h"
#include "progress/progress_store.h"
#include "scenes/common/language.h"
#include "scenes/common/muting.h"
#include "scenes/common/session.h"
#include "scenes/common/speech.h"

namespace lv {

// What every scene is given: the platform, the session record, the languages, and the scene
// changes that the app makes in more than one place.
class AppContext {
  public:
    AppContext(Services& services, ProgressMemory& progressMemory, const Languages& languages)
        : services(services),
          engine(services.engine),
          languages(languages),
          progressMemory(progressMemory),
          muting(services.sound),
          speech(services.sound, services.engine),
          spokenLanguage(languages.first().code) {}

    Services& services;
    Engine& engine;
    const Languages& languages;
    Session session;
    // Where progress lives for this run when data.db cannot be used.
    ProgressMemory& progressMemory;
    Muting muting;
    Speech speech;
    // The code ("en", "my", "cn") of the stored language as the menu last read it: the quiz,
    // reached only from the menu and kept away from the store, speaks its questions in it.
    std::string spokenLanguage;
    // Ends with the app: what the app hands to a service for itself (keeping the profile
    // picture) goes quiet once the app is gone, whichever scene asked for it.
    Lifetime lifetime;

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
