#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/scene.h"
#include "platform/services/facebook.h"
#include "scenes/common/app_context.h"

namespace lv {

// The sign-in flow that the congratulations pop-up's share button starts, for one visit of
// the scene that shows the pop-up (the Garden, the quiz result). On "login" it asks for the
// profile and moves to the share status screen; the profile answer, which usually arrives
// once that screen is up, fills the session's profile and keeps the profile picture.
//
// The listener belongs to the caller's lifetime, so it still runs while the caller is held
// behind the share status screen, and goes quiet once the caller is discarded.
class ShareSignIn {
  public:
    ShareSignIn(AppContext& ctx, Scene& caller) : ctx_(ctx), caller_(caller) {}

    void beginShareSignIn(const std::string& sharingText, std::function<void()> beforeLeaving);

    const std::optional<std::string>& pendingAction() const { return pendingAction_; }

    // The permissions every sign-in of the app asks for.
    static const std::vector<std::string>& permissions();

  private:
    void onEvent(const FacebookEvent& ev);
    void onSignedIn();
    void onProfile(const std::string& response);

    AppContext& ctx_;
    Scene& caller_;
    std::optional<std::string> pendingAction_;
    std::string sharingText_;
    std::function<void()> beforeLeaving_;
};

// The request for the share status screen that ends the profile step. It carries no sharing
// text, so it may only confirm a screen that is already up: when the share status screen is
// the current scene (also while it is fading in) it stays as it is; when the user has moved
// on, for instance back to the menu, nothing happens. A held screen would come back with an
// old text, and a discarded one could not be rebuilt without one.
void confirmShareScreen(AppContext& ctx);

}  // namespace lv
