#pragma once

#include <string>

#include "platform/services/gate_watcher.h"

namespace lv::test {

// For tests that drive the engine without the headless driver: keeps the answer of the
// parental gate now shown, as the driver does for gate-solve.
class GateAnswer : public GateWatcher {
  public:
    void gate(GateState state, const std::string&, const std::string& digits) override {
        answer = state == GateState::Shown ? digits : "";
    }
    std::string answer;
};

}  // namespace lv::test
