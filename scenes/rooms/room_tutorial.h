#pragma once

#include <functional>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"

namespace lv {

class Timeline;

// The Living Hall's one-time guide to the menu button, the language button and the object
// buttons. It fades in, stays five seconds and fades out; the first touch anywhere takes it
// away at once and still reaches whatever lies beneath.
class RoomTutorial {
  public:
    static constexpr double kShowAfterMs = 2000;

    RoomTutorial(GroupNode& view, Timeline& timeline);
    // Puts the eight elements in front of everything and starts their fades.
    void show();
    void remove();
    bool shown() const { return !elements_.empty(); }

    // Called when a touch takes the tutorial away.
    std::function<void()> onTouchedAway;

  private:
    GroupNode& view_;
    Timeline& timeline_;
    std::vector<NodePtr> elements_;
};

}  // namespace lv
