#pragma once

#include <functional>
#include <memory>

namespace lv {

class AppContext;
class ParentalGate;
class Scene;

// In a kiosk, the wish to leave the app (Escape, the window's close button) puts the parental
// gate over whatever scene is shown; the app ends only once a grown-up has answered it. A
// wrong digit or the gate's close button takes it away and the child plays on.
class LeaveGate {
  public:
    explicit LeaveGate(AppContext& ctx);
    ~LeaveGate();
    LeaveGate(const LeaveGate&) = delete;
    LeaveGate& operator=(const LeaveGate&) = delete;

    // `leave` runs once the gate is passed; while the gate is up, a new wish changes nothing.
    void ask(std::function<void()> leave);

  private:
    AppContext& ctx_;
    // The gate belongs to one visit of a scene; a wish in a later scene makes a new one.
    std::unique_ptr<ParentalGate> gate_;
    const Scene* owner_ = nullptr;
    std::weak_ptr<const void> ownerAlive_;
};

}  // namespace lv
