/*
 * Answers a tap on a locked card and plays the opening of a card whose lock has just gone. Both
 * turn a node with the same shake on the engine's timeline: a locked tap turns the card itself, an
 * opening turns a picture laid over the card.
 */
#include "scenes/menu/card_lock.h"

#include <memory>

#include "platform/engine/display.h"
#include "scenes/common/speech.h"

namespace lv {

namespace {

// A shake of small turns, quick enough to read as "locked" and not as a tapped room.
constexpr double kShakeAngles[] = {-4, 4, -4, 4, 0};
constexpr double kShakeStepMs = 80;
constexpr double kOpeningFadeMs = 500;

// Each turn starts as the one before ends, so the five take 400 ms. The last angle is 0, which
// leaves the node upright.
void shake(Timeline& tl, const NodePtr& node, double delayMs) {
    for (double angle : kShakeAngles) {
        tl.tween(node, {.rotation = angle}, delayMs, kShakeStepMs);
        delayMs += kShakeStepMs;
    }
}

}  // namespace

std::string finishFirstPromptKey(const std::string& room) {
    return "finish-" + questionPromptKey(room);
}

void answerLockedTap(AppContext& ctx, Scene& menu, ButtonNode& card,
                     const std::string& finishFirst) {
    shake(ctx.engine.timeline(), card.shared_from_this(), 0);
    ctx.services.sound.play(kLockedSound);
    ctx.speech.prompt(promptFile(finishFirstPromptKey(finishFirst), ctx.spokenLanguage), menu);
}

void playLockOpening(AppContext& ctx, Scene& menu, const ButtonNode& card,
                     const std::string& lockedPicture) {
    auto lock = addImage(menu.view(), lockedPicture, card.size, card.pos);
    lock->id = kLockOpeningId;
    Timeline& tl = ctx.engine.timeline();
    shake(tl, lock, kLockOpeningDelayMs);
    // 500 + 5 * 80 = 900: the fade starts as the shake ends, and the picture is removed at 1400
    // ms, once it has faded.
    const double shaken = kLockOpeningDelayMs + kShakeStepMs * std::size(kShakeAngles);
    tl.tween(lock, {.alpha = 0}, shaken, kOpeningFadeMs);
    tl.after(
        kLockOpeningDelayMs, [&ctx] { ctx.services.sound.play(kUnlockSound); }, menu.lifetime());
    tl.after(
        shaken + kOpeningFadeMs, [lock] { lock->removeFromParent(); }, menu.lifetime());
}

}  // namespace lv
