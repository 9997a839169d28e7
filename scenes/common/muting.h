#pragma once

#include "platform/services/sound.h"
#include "progress/parent_choices.h"

namespace lv {

// Whether music and sounds are heard: as the grown-ups have chosen in the parent area, unless
// the whole run has been muted from the command line, which no choice overrides.
class Muting {
  public:
    explicit Muting(Sound& sound) : sound_(sound) {}

    // Music and sounds off for this run, whatever is chosen or stored.
    void muteThisRun();
    void follow(const ParentChoices& choices);

  private:
    void apply();

    Sound& sound_;
    bool runMuted_ = false;
    ParentChoices choices_;
};

}  // namespace lv
