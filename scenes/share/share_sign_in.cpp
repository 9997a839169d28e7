/*
 * Runs the sign-in as a chain of events: a login event sends the profile request and opens the
 * share screen, and the later request event fills the session's profile, keeps the picture and
 * confirms the screen.
 */
#include "scenes/share/share_sign_in.h"

#include "scenes/common/scene_names.h"
#include "scenes/share/profile_picture.h"

namespace lv {

namespace {
constexpr const char* kGetInfo = "getInfo";
constexpr double kFadeMs = 500;
}  // namespace

const std::vector<std::string>& ShareSignIn::permissions() {
    static const std::vector<std::string> kPermissions{"publish_stream"};
    return kPermissions;
}

void confirmShareScreen(AppContext& ctx) {
    auto& scenes = ctx.engine.scenes();
    if (scenes.currentName() != scene::kShareScreen) return;
    scenes.goTo(scene::kShareScreen, Transition::fade(kFadeMs));
}

void ShareSignIn::beginShareSignIn(const std::string& sharingText,
                                   std::function<void()> beforeLeaving) {
    sharingText_ = sharingText;
    beforeLeaving_ = std::move(beforeLeaving);
    pendingAction_ = kGetInfo;
    ctx_.services.facebook.login(
        ctx_.services.settings.facebookAppId, permissions(),
        {[this](const FacebookEvent& ev) { onEvent(ev); }, caller_.lifetime()});
}

void ShareSignIn::onEvent(const FacebookEvent& ev) {
    if (ev.type == FacebookEvent::Type::Request) return onProfile(ev.response);
    // Any other phase (cancelled, refused, failed) leaves the pop-up as it is.
    if (ev.phase == "login" && pendingAction_ == kGetInfo) onSignedIn();
}

// The callback runs before the scene change, while the caller is still the scene being left; an
// empty one is skipped.
void ShareSignIn::onSignedIn() {
    ctx_.services.facebook.request("me", "GET", {});
    if (beforeLeaving_) beforeLeaving_();
    ctx_.goToShareScreen(sharingText_);
}

void ShareSignIn::onProfile(const std::string& response) {
    UserData& profile = ctx_.session.userData;
    // The result is not needed: an unreadable answer leaves the profile as it was, and the picture
    // step runs either way.
    readProfileResponse(response, profile);
    // The callback holds the context alone, so it never touches this object.
    AppContext& ctx = ctx_;
    keepProfilePicture(ctx, profile, [&ctx] { confirmShareScreen(ctx); });
}

}  // namespace lv
