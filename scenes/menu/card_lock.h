#pragma once

#include <string>

#include "platform/engine/node.h"
#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"

namespace lv {

// What a locked room card (or the locked quiz button) does when tapped, so that a child who
// cannot read still learns why it stays shut: the card wiggles its lock, a soft knock of its own
// plays, and a short line names the room to finish first, in the child's language. The menu
// stays where it is.
void answerLockedTap(AppContext& ctx, Scene& menu, ButtonNode& card,
                     const std::string& finishFirst);

// The lock of a card that the room just finished has opened: the locked picture, laid over the
// now open card, shakes and fades away, with a small click of its own. It takes no touch, so the
// card can be tapped at once.
void playLockOpening(AppContext& ctx, Scene& menu, const ButtonNode& card,
                     const std::string& lockedPicture);

inline constexpr const char* kLockedSound = "Sound/locked.mp3";
inline constexpr const char* kUnlockSound = "Sound/unlock.mp3";
// The spoken line of a locked card: "finish-" and the room's key ("finish-living-hall").
std::string finishFirstPromptKey(const std::string& room);
// The lock opening's element id in the dump.
inline constexpr const char* kLockOpeningId = "lockOpening";
// The menu fades in over this long before the lock starts to open.
inline constexpr double kLockOpeningDelayMs = 500;

}  // namespace lv
