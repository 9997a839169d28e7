#include "scenes/menu/card_lock.h"

#include <memory>

#include "platform/engine/display.h"
#include "scenes/common/celebration.h"
#include "scenes/common/speech.h"

namespace lv {

namespace {

// A shake of small turns, quick enough to read as "locked" and not as a tapped room.
constexpr double kShakeAngles[] = {-4, 4, -4, 4, 0};
constexpr double kShakeStepMs = 80;
// The stars of an opening lock stay about the card.
constexpr double kCardStarsReach = 0.45;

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

void playLockOpening(AppContext& ctx, Scene& menu, ButtonNode& card,
                     const std::string& lockedPicture) {
    const std::string openPicture = card.normalImage;
    card.normalImage = lockedPicture;
    Timeline& tl = ctx.engine.timeline();
    const double shakeMs = kShakeStepMs * std::size(kShakeAngles);
    shake(tl, card.shared_from_this(), kLockOpensAtMs - shakeMs);
    tl.after(
        kLockOpensAtMs,
        [&ctx, &menu, &card, openPicture] {
            card.normalImage = openPicture;
            // A child who tapped the card at once is in its room by now.
            if (ctx.engine.scenes().current() != &menu) return;
            ctx.services.sound.play(kUnlockSound);
            starBurst(ctx, menu, card.pos, kCardStarsReach);
        },
        menu.lifetime());
}

}  // namespace lv
