#include "scenes/share/congratulations_popup.h"

#include "platform/engine/display.h"
#include "scenes/common/controls.h"
#include "scenes/common/pictures.h"

namespace lv {

namespace {

constexpr Point kCentre = kCanvasCentre;
constexpr Size kPanel = pictures::kPopupPanel.size;
constexpr double kPanelTop = kCentre.y - kPanel.h / 2;
constexpr double kPanelRight = kCentre.x + kPanel.w / 2;
// The close button sits just inside the panel's upper right corner.
constexpr Point kCloseAt{kPanelRight - 20, kPanelTop + 20};
constexpr Point kHeadingAt{kCentre.x, kPanelTop + 80};
// With the spacing below, message lines sit 165, 195 and so on below the panel's top. The wide
// button is placed from the bottom edge, so extra lines come closer to it.
constexpr double kFirstLineY = kPanelTop + 165;
constexpr double kLineSpacing = 30;
constexpr Point kWideButtonAt{kCentre.x, kPanelTop + kPanel.h - 70};
// The panels and plates are deep teal: their texts are white, as on every plate of the app.
constexpr Color kTextColour = kWhite;

enum class WideButton { Share, Close, None };

// Names are compared exactly, including case and blanks. An unknown platform gets no wide button,
// which leaves the one in the corner for closing.
WideButton wideButtonFor(const std::string& platform) {
    if (platform == "iPhone OS") return WideButton::Share;
    if (platform == "Mac OS X" || platform == "Win" || platform == "Android") {
        return WideButton::Close;
    }
    return WideButton::None;
}

}  // namespace

CongratulationsPopup::CongratulationsPopup(AppContext& ctx, Scene& caller)
    : ctx_(ctx), caller_(caller), signIn_(ctx, caller), gate_(ctx, caller) {
    // The pop-up comes up in the middle of a visit; its pictures are decoded ahead so that its
    // first frame does not wait for them.
    for (const auto& picture : {pictures::kPopupPanel, pictures::kPopupClose,
                                pictures::kCongratulations, pictures::kShareButton}) {
        ctx_.engine.prefetch(picture.path);
    }
}

CongratulationsPopup::~CongratulationsPopup() = default;

void CongratulationsPopup::showCongratulationsPopup(const CongratulationsParams& params) {
    // The flag stays set after closing, so a later call in the same visit does nothing;
    // popupShown() therefore means "has been shown", not "is open".
    if (popupShown_) return;
    GroupNode& v = caller_.view();

    // The panel goes in first so that the buttons and texts added after it lie in front; on top,
    // it would cover them and claim their touches.
    auto panel = addImage(v, pictures::kPopupPanel.path, kPanel, kCentre);
    panel->id = "popupPanel";
    panel->onTouch = [](const TouchEvent&) { return TouchResult::Claim; };
    elements_.push_back(panel);

    elements_.push_back(addButton(v, {.id = "closeButton",
                                      .normalImage = pictures::kPopupClose.path,
                                      .pressedImage = pictures::kPopupClosePressed.path,
                                      .size = pictures::kPopupClose.size,
                                      .at = kCloseAt,
                                      .onRelease = [this] { closeCongratulationsPopup(); }}));
    elements_.push_back(
        addImage(v, pictures::kCongratulations.path, pictures::kCongratulations.size, kHeadingAt));
    double y = kFirstLineY;
    for (const auto& line : params.messageLines) {
        elements_.push_back(
            addText(v, line, {kCentre.x, y}, {.fontSize = 20, .color = kTextColour}));
        y += kLineSpacing;
    }
    addWideButton(params);
    popupShown_ = true;
}

// The switch fills in the label and action on a spec that is otherwise the same for both kinds.
// Sharing text and beforeLeaving are used by the share button, closeLabel by the closing one.
void CongratulationsPopup::addWideButton(const CongratulationsParams& params) {
    ButtonSpec wide{.id = "wideButton",
                    .normalImage = pictures::kShareButton.path,
                    .pressedImage = pictures::kShareButtonPressed.path,
                    .size = pictures::kShareButton.size,
                    .at = kWideButtonAt,
                    .labelSize = 18,
                    .labelPressedColor = controls::kLabelPressed};
    switch (wideButtonFor(ctx_.services.system.platformName())) {
        case WideButton::Share:
            wide.label = "Share to Facebook";
            // The text and callback are copied because params is a reference that may be gone by
            // the time the button is released. The inner function copies them again for the gate,
            // which decides when to run it; until then no sign-in starts. Both hold this, so the
            // pop-up must outlive them.
            wide.onRelease = [this, text = params.sharingText, before = params.beforeLeaving] {
                gate_.ask(Guarded::Share,
                          [this, text, before] { signIn_.beginShareSignIn(text, before); });
            };
            break;
        case WideButton::Close:
            wide.label = params.closeLabel;
            wide.onRelease = [this] { closeCongratulationsPopup(); };
            break;
        case WideButton::None:
            // Leaves before the button is added, so the unfinished spec is simply dropped.
            return;
    }
    elements_.push_back(addButton(caller_.view(), std::move(wide)));
}

// Safe to repeat: after the first call the list is empty and the loop has nothing to do.
void CongratulationsPopup::closeCongratulationsPopup() {
    for (auto& e : elements_) e->removeFromParent();
    elements_.clear();
}

}  // namespace lv
