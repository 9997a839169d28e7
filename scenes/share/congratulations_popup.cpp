#include "scenes/share/congratulations_popup.h"

#include "platform/engine/display.h"

namespace lv {

// FIXME: stand-in until the sharing flow lands: a panel with a close button only.
CongratulationsPopup::CongratulationsPopup(AppContext& ctx, Scene& caller)
    : ctx_(ctx), caller_(caller) {}

CongratulationsPopup::~CongratulationsPopup() = default;

void CongratulationsPopup::showCongratulationsPopup(const CongratulationsParams&) {
    if (popupShown_) return;
    elements_.push_back(
        addImage(caller_.view(), "SharePopup/pop_upbg.png", {520, 380}, {512, 384}));
    elements_.push_back(
        addButton(caller_.view(), {.normalImage = "SharePopup/close_button.png",
                                   .pressedImage = "SharePopup/close_button_click.png",
                                   .size = {50, 50},
                                   .at = {752, 214},
                                   .onRelease = [this] { closeCongratulationsPopup(); }}));
    popupShown_ = true;
}

void CongratulationsPopup::closeCongratulationsPopup() {
    for (auto& e : elements_) e->removeFromParent();
    elements_.clear();
}

}  // namespace lv
