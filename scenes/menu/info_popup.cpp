#include "scenes/menu/info_popup.h"

#include "platform/engine/display.h"
#include "scenes/common/pictures.h"
#include "scenes/menu/other_apps.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/parental_gate.h"

namespace lv {

namespace {

constexpr Color kOtherAppsLabel{155, 78, 36, 255};
// Small, at the panel's left beside the credits: a way in for grown-ups, not for the child.
constexpr Point kParentButtonAt{369, 372};

}  // namespace

void InfoPopup::open(GroupNode& view) {
    if (isOpen()) return;
    auto panel =
        addImage(view, pictures::kInfoPanel.path, pictures::kInfoPanel.size, kCanvasCentre);
    // The panel keeps its touches from the menu buttons beneath it, so a tap on the pop-up
    // never opens a room behind it. The menu around the panel stays usable.
    panel->onTouch = [](const TouchEvent&) { return TouchResult::Claim; };
    elements_ = {
        panel,
        addButton(view, {.id = "closeButton",
                         .normalImage = pictures::kInfoClose.path,
                         .pressedImage = pictures::kInfoClosePressed.path,
                         .size = pictures::kInfoClose.size,
                         .at = {716.8, 249.6},
                         .onRelease = [this] { close(); }}),
        addImage(view, pictures::kMakerLogo.path, pictures::kMakerLogo.size, {512, 268.8}),
        addText(view, "Version: 1.0", {512, 430.08}, {.fontSize = 18, .color = kWhite}),
        addText(view, ctx_.services.settings.credits, {532.48, 372.48},
                {.fontSize = 20, .color = kWhite, .box = Size{175, 100}}),
        addButton(view, {.id = "otherButton",
                         .normalImage = pictures::kOtherApps.path,
                         .pressedImage = pictures::kOtherAppsPressed.path,
                         .size = pictures::kOtherApps.size,
                         .at = {512, 499.2},
                         .label = "Other apps by Quorvix",
                         .labelSize = 18,
                         .labelOffset = {0, -2},
                         .labelColor = kOtherAppsLabel,
                         .labelPressedColor = kOtherAppsLabel,
                         .onRelease = [this] { openOtherApps(); }}),
    };
    addParentButton(view);
}

void InfoPopup::addParentButton(GroupNode& view) {
    elements_.push_back(addButton(
        view, {.id = "parentButton",
               .normalImage = pictures::kGrownUpButton.path,
               .pressedImage = pictures::kGrownUpButtonPressed.path,
               .size = pictures::kGrownUpButton.size,
               .at = kParentButtonAt,
               .label = grownUpTexts(storedLanguage(ctx_)).forGrownUps,
               .labelSize = 13,
               .labelOffset = {0, -2},
               .labelColor = kOtherAppsLabel,
               .labelPressedColor = kOtherAppsLabel,
               .onRelease = [this] { gate_.ask(Guarded::ParentArea, openParentArea_); }}));
}

void InfoPopup::close() {
    for (auto& node : elements_) node->removeFromParent();
    elements_.clear();
}

void InfoPopup::openOtherApps() {
    // Where there is no page to open, the button does nothing, and there is nothing to guard.
    auto address = otherAppsAddress(platformName_, ctx_.services.settings);
    if (!address) return;
    gate_.ask(Guarded::OtherApps, [this, url = *address] { ctx_.services.system.openUrl(url); });
}

}  // namespace lv
