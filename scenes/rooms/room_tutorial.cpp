#include "scenes/rooms/room_tutorial.h"

#include "platform/engine/display.h"
#include "platform/engine/timeline.h"
#include "scenes/common/pictures.h"

namespace lv {

namespace {

constexpr double kFadeMs = 1000;
constexpr double kStayMs = 5000;

struct Caption {
    const char* text;
    Point at;
    double fontSize;
    Size box;
};

constexpr Caption kCaptions[] = {
    {"Menu button", {900, 165}, 20, {200, 100}},
    {"Change to other language button", {400, 245}, 20, {200, 100}},
    {"Item Button", {680, 525}, 20, {200, 100}},
    {"Tap to skip", {820, 680}, 30, {300, 100}},
};

// Fade-in delays of the eight elements in the order they are added.
constexpr double kDelaysMs[] = {100, 100, 200, 300, 400, 500, 600, 600};

}  // namespace

RoomTutorial::RoomTutorial(GroupNode& view, Timeline& timeline)
    : view_(view), timeline_(timeline) {}

void RoomTutorial::show() {
    // elements_ stays filled after remove(), so this lets the tutorial appear once per object,
    // even after it was touched away.
    if (shown()) return;
    auto backdrop = addImage(view_, pictures::kRoomTutorial.path, pictures::kRoomTutorial.size,
                             {0, 0}, Placement::TopLeft);
    backdrop->id = "tutorialBackdrop";
    // The backdrop covers the canvas, so any touch meets it first; it lets the touch go on.
    backdrop->onTouch = [this](const TouchEvent& ev) {
        // Later phases of the same touch change nothing. The nodes are gone before the owner's
        // callback runs, and the callback may be left unset.
        if (ev.phase == TouchPhase::Began) {
            remove();
            if (onTouchedAway) onTouchedAway();
        }
        return TouchResult::PassOn;
    };
    elements_.push_back(backdrop);
    elements_.push_back(addImage(view_, pictures::kCircle.path, pictures::kCircle.size, {890, 40}));
    elements_.push_back(
        addImage(view_, pictures::kArrow2.path, pictures::kArrow2.size, {500, 130}));
    elements_.push_back(
        addImage(view_, pictures::kArrow3.path, pictures::kArrow3.size, {640, 380}));
    for (const Caption& c : kCaptions) {
        elements_.push_back(addText(view_, c.text, c.at, {.fontSize = c.fontSize, .box = c.box}));
    }
    // One backdrop, three pictures and four captions match the eight delays; another element needs
    // another delay, or the index runs past the array. The last element, delayed by 600 ms, fades
    // in from 600 to 1600 and out from 5600 to 6600.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        elements_[i]->alpha = 0;
        timeline_.tween(elements_[i], {.alpha = 1}, kDelaysMs[i], kFadeMs);
        timeline_.tween(elements_[i], {.alpha = 0}, kStayMs + kDelaysMs[i], kFadeMs);
    }
}

void RoomTutorial::remove() {
    for (auto& e : elements_) e->removeFromParent();
}

}  // namespace lv
