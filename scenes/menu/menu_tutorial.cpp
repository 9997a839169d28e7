#include "scenes/menu/menu_tutorial.h"

#include "platform/engine/display.h"
#include "platform/engine/timeline.h"
#include "scenes/common/pictures.h"

namespace lv {

namespace {

constexpr double kBuildAfterMs = 500;
constexpr double kFadeOutAfterMs = 10000;
constexpr double kFadeStepMs = 100;
// The last element to finish fading: the tutorial picture, 300 ms after the fade starts.
constexpr double kFadeTotalMs = 300 + kFadeStepMs;

constexpr TextStyle kTutorialText{.fontSize = 20, .color = kWhite, .box = Size{200, 100}};

}  // namespace

void MenuTutorial::start(GroupNode& view, const Lifetime& lifetime) {
    owner_ = lifetime;
    timeline_.after(
        kBuildAfterMs, [this, &view] { build(view); }, owner_);
    timeline_.after(
        kFadeOutAfterMs, [this] { fadeOut(); }, owner_);
}

void MenuTutorial::build(GroupNode& view) {
    auto picture = addImage(view, pictures::kMenuTutorial.path, pictures::kMenuTutorial.size,
                            {0, 0}, Placement::TopLeft);
    // The picture covers the whole canvas, so any touch lands on it, from the moment it is
    // built. The touch that dismisses the overlay goes on to what lies beneath: the overlay
    // points the child at the "Living Room" button, and a tap there should open the room.
    // Every other button under the overlay is locked on a first run.
    picture->touchableWhenTransparent = true;
    picture->onTouch = [this](const TouchEvent& ev) {
        if (ev.phase == TouchPhase::Began) {
            remove();
            if (onTouchedAway) onTouchedAway();
        }
        return TouchResult::PassOn;
    };
    elements_ = {
        {picture, 300},
        {addImage(view, pictures::kArrow.path, pictures::kArrow.size, {250, 280}), 100},
        // The circle is drawn smaller round the info button than round the room's buttons.
        {addImage(view, pictures::kCircle.path, {150, 150}, {980, 40}), 150},
        {addText(view, "Try to finish Living room scene to unlock the other scene.", {440, 165},
                 kTutorialText),
         200},
        {addText(view, "Info Button", {970, 150}, kTutorialText), 250},
        {addText(view, "Tap to skip", {820, 680},
                 {.fontSize = 30, .color = kWhite, .box = Size{300, 100}}),
         250},
    };
    for (auto& e : elements_) e.node->alpha = 0;
    state_ = State::Shown;
    fade(1);
    if (onShown) onShown();
}

void MenuTutorial::fade(double toAlpha) {
    for (auto& e : elements_) {
        timeline_.tween(e.node, {.alpha = toAlpha}, e.fadeDelayMs, kFadeStepMs);
    }
}

void MenuTutorial::fadeOut() {
    if (state_ != State::Shown) return;
    fade(0);
    // Faded out, the overlay is taken away so that nothing invisible lingers over the menu.
    timeline_.after(
        kFadeTotalMs, [this] { remove(); }, owner_);
}

void MenuTutorial::remove() {
    for (auto& e : elements_) e.node->removeFromParent();
    elements_.clear();
    state_ = State::Gone;
}

}  // namespace lv
