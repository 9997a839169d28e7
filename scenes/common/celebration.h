#pragma once

#include <string>

#include "platform/engine/geometry.h"
#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"

namespace lv {

// A finished task's reward, for any scene to play at the tap that finishes it: a short burst of
// stars over the page, a cheer at once, and "Well done!" spoken in `languageCode` ("en", "my",
// "cn") as soon as the word being spoken ends. The stars take no touch and go away on their own
// after kCelebrationMs, so nothing else on the page waits for them. The stars are put in front
// of everything in `owner`'s view; anything opened after the call lies in front of them.
//
//   celebrate(ctx_, *this, language_->code);
void celebrate(AppContext& ctx, Scene& owner, const std::string& languageCode,
               Point centre = {512, 384});

// The stars alone, silent: `reach` scales how far they fly (1: over the page, as celebrate()
// flies them). They take no touch and are gone after kCelebrationMs.
void starBurst(AppContext& ctx, Scene& owner, Point centre, double reach = 1);

inline constexpr const char* kCheerSound = "Sound/cheer.mp3";
// The spoken line; its files are promptFile(kWellDonePrompt, code).
inline constexpr const char* kWellDonePrompt = "well-done";
// The stars' element id in the dump.
inline constexpr const char* kCelebrationStarId = "celebrationStar";
// From the call until the last star is gone.
inline constexpr double kCelebrationMs = 1200;

}  // namespace lv
