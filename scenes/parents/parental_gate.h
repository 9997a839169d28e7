#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/node.h"
#include "platform/services/gate_watcher.h"

namespace lv {

class AppContext;
class Scene;

// What a parental gate stands in front of.
// Leave: the end of the app in a kiosk.
enum class Guarded { OtherApps, Share, ParentArea, Leave };

// A panel that only a grown-up who can read gets past: it asks for a number from 21 to 99
// written in words, in the child's language, to be typed on ten digit keys. A wrong digit or
// the close button takes it away at once; the right answer takes it away and lets the flow
// behind it go on. While it is up, the scene beneath takes no touches, and its timers run on.
//
// It belongs to one visit of the scene it is shown over, like the scene's other pop-ups.
class ParentalGate {
  public:
    ParentalGate(AppContext& ctx, Scene& owner);
    ~ParentalGate();
    ParentalGate(const ParentalGate&) = delete;
    ParentalGate& operator=(const ParentalGate&) = delete;

    // Puts the gate in front of everything in the owner's view; `onPassed` runs once the
    // grown-up has typed the answer. While a gate is shown, nothing more happens.
    void ask(Guarded guarded, std::function<void()> onPassed);
    bool shown() const { return !elements_.empty(); }

  private:
    void build(int number, int language);
    void addKeys();
    void typed(char digit);
    void takeDown();
    void report(GateState state) const;

    AppContext& ctx_;
    Scene& owner_;
    Guarded guarded_ = Guarded::Share;
    std::function<void()> onPassed_;
    std::string answer_;
    std::string typed_;
    std::vector<NodePtr> elements_;
    std::vector<std::shared_ptr<TextNode>> slots_;  // the digits typed so far
};

}  // namespace lv
