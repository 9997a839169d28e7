#pragma once

namespace lv {

// While it lives, whatever is written to the process's standard error is dropped. The audio
// libraries that SDL loads print their own complaints there (a machine without a sound card
// gets a page of them); the app tells the outcome in one line of its own instead. Only for
// short stretches on the event thread, before other threads write anything.
class HushedStderr {
  public:
    HushedStderr();
    ~HushedStderr();
    HushedStderr(const HushedStderr&) = delete;
    HushedStderr& operator=(const HushedStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace lv
