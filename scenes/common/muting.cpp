/*
 * Works out both mute flags anew from the run-wide mute and the latest choices whenever either
 * changes.
 */
#include "scenes/common/muting.h"

namespace lv {

void Muting::muteThisRun() {
    runMuted_ = true;
    apply();
}

void Muting::follow(const ParentChoices& choices) {
    choices_ = choices;
    apply();
}

void Muting::apply() {
    sound_.setMusicMuted(runMuted_ || !choices_.music);
    sound_.setSoundsMuted(runMuted_ || !choices_.sounds);
}

}  // namespace lv
