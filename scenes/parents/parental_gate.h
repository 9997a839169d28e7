#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/lifetime.h"
#include "platform/engine/node.h"
#include "platform/services/gate_watcher.h"

namespace lv {

class AppContext;
struct Language;
class Scene;

// What a parental gate stands in front of.
// Leave: the end of the app in a kiosk.
enum class Guarded { OtherApps, Share, ParentArea, Leave };

// A panel that only a grown-up who can read gets past: it asks for a number from 100 to 999
// written in words, in the child's language, to be typed on ten digit keys. A wrong digit or
// the close button takes it away at once; the right answer takes it away and lets the flow
// behind it go on. After a wrong digit the keys of the gates that follow rest for a while (two
// seconds, doubling with each wrong answer in a row up to thirty), dimmed, with a calm sign in
// place of the answer's boxes; a right answer ends that. While it is up, the scene beneath
// takes no touches, and its timers run on.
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
    void build(int number, const Language& language);
    void addKeys();
    void restKeys(double ms);
    void setResting(bool resting);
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
    std::vector<std::shared_ptr<RectNode>> slotBoxes_;
    std::vector<std::shared_ptr<ButtonNode>> keys_;
    std::shared_ptr<TextNode> restSign_;
    bool resting_ = false;
    Lifetime restLifetime_;
};

}  // namespace lv
