#include "app/leave_gate.h"

#include "scenes/common/app_context.h"
#include "scenes/parents/parental_gate.h"

namespace lv {

LeaveGate::LeaveGate(AppContext& ctx) : ctx_(ctx) {}

LeaveGate::~LeaveGate() = default;

void LeaveGate::ask(std::function<void()> leave) {
    Scene* scene = ctx_.engine.scenes().current();
    // Before the first scene there is nothing a child could be playing.
    if (!scene) {
        leave();
        return;
    }
    if (!gate_ || scene != owner_ || ownerAlive_.expired()) {
        gate_ = std::make_unique<ParentalGate>(ctx_, *scene);
        owner_ = scene;
        ownerAlive_ = scene->lifetime().ref();
    }
    gate_->ask(Guarded::Leave, std::move(leave));
}

}  // namespace lv
