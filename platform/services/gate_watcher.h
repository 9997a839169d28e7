#pragma once

#include <string>

namespace lv {

enum class GateState { Shown, Passed, Refused };

// Told about every parental gate the app puts up and how it ends. The headless backend prints
// it and answers "gate-solve" from it, as a grown-up reading the question would; a desktop
// window has no use for it and passes none.
class GateWatcher {
  public:
    virtual ~GateWatcher() = default;
    // `guarding` names what the gate stands in front of ("otherApps", "share", "parentArea");
    // `answer` is the digits that pass it, while it is shown.
    virtual void gate(GateState state, const std::string& guarding, const std::string& answer) = 0;
};

}  // namespace lv
