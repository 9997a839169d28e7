#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"
#include "scenes/parents/parental_gate.h"
#include "scenes/share/share_sign_in.h"

namespace lv {

struct CongratulationsParams {
    std::vector<std::string> messageLines;  // one or two lines
    std::string closeLabel;                 // the wide button's label where it closes
    std::string sharingText;                // handed on to the share status screen
    std::function<void()> beforeLeaving;    // run just before changing to the share screen
};

// The congratulations pop-up of one visit of its caller scene (the Garden, the quiz result),
// with the sign-in flow that its share button starts. The caller keeps it as a member, so it
// lives and dies with the visit.
//
// The panel takes every touch that lands on it, so nothing of the scene beneath reacts
// through the pop-up; the scene's own controls outside the panel keep working.
class CongratulationsPopup {
  public:
    CongratulationsPopup(AppContext& ctx, Scene& caller);
    ~CongratulationsPopup();

    // Builds the pop-up on top of the caller's view, once per visit.
    void showCongratulationsPopup(const CongratulationsParams& params);
    void closeCongratulationsPopup();
    bool popupShown() const { return popupShown_; }
    const ShareSignIn& signIn() const { return signIn_; }

  private:
    void addWideButton(const CongratulationsParams& params);

    AppContext& ctx_;
    Scene& caller_;
    ShareSignIn signIn_;
    ParentalGate gate_;
    bool popupShown_ = false;
    std::vector<NodePtr> elements_;
};

}  // namespace lv
