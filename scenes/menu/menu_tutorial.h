#pragma once

#include <functional>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"

namespace lv {

class Timeline;

// The first-run overlay: points at the first room and at the info button, fades in half a
// second after the menu is built and fades out after ten seconds, unless a touch removes it
// first.
class MenuTutorial {
  public:
    explicit MenuTutorial(Timeline& timeline) : timeline_(timeline) {}

    // Schedules the overlay on `view`, counted from now (the menu's creation).
    void start(GroupNode& view, const Lifetime& lifetime);

    enum class State { NotBuilt, Shown, Gone };

    // Called when the overlay comes up, and when a touch takes it away.
    std::function<void()> onShown;
    std::function<void()> onTouchedAway;

  private:
    void build(GroupNode& view);
    void fade(double toAlpha);
    void fadeOut();
    void remove();

    Timeline& timeline_;
    Owner owner_;
    State state_ = State::NotBuilt;
    struct Element {
        NodePtr node;
        double fadeDelayMs;
    };
    std::vector<Element> elements_;
};

}  // namespace lv
