// The room's side of the listening game: the find button, the round's stars, and the time the
// child spent in the room.
#include <cmath>

#include "platform/engine/display.h"
#include "platform/engine/timeline.h"
#include "scenes/common/celebration.h"
#include "scenes/common/language.h"
#include "scenes/common/pictures.h"
#include "scenes/common/played_time.h"
#include "scenes/rooms/room_layout.h"
#include "scenes/rooms/room_scene.h"

namespace lv {

namespace layout = room_layout;

namespace {

// The last object button has slid into place.
constexpr double kEntranceEndsMs =
    layout::kButtonSlideDelayMs + 5 * layout::kButtonSlideStepMs + layout::kButtonSlideMs;
constexpr double kFindButtonFadeMs = 300;

// The stars come one after the other, stay a while and go.
constexpr double kStarStepMs = 250;
constexpr double kStarFadeMs = 250;
constexpr double kStarsStayMs = 3000;
constexpr double kStarGap = 78;
constexpr double kStarsY = 300;

}  // namespace

void RoomScene::scheduleFindButton() {
    if (!finishedBefore_) return;
    ctx_.engine.timeline().after(
        kEntranceEndsMs,
        [this] {
            findButton_ = addButton(view(), {.id = "findButton",
                                             .normalImage = pictures::kFindButton.path,
                                             .pressedImage = pictures::kFindButtonPressed.path,
                                             .size = pictures::kFindButton.size,
                                             .at = layout::kFindButtonAt,
                                             .onRelease = [this] { startRound(); }});
            findButton_->alpha = 0;
            ctx_.engine.timeline().tween(findButton_, {.alpha = 1}, 0, kFindButtonFadeMs);
        },
        lifetime());
}

void RoomScene::startRound() {
    if (!round_) {
        round_.emplace(
            ctx_, *this, *store_,
            FindRound::Room{.name = def_.name,
                            .words = &words_,
                            .language = [this]() -> const Language& { return *language_; },
                            .animate = [this](int p) { animate(p); },
                            .hint = [this](int p) { wiggle(*buttons_[p - 1]); },
                            .finished = [this](int n) { showRoundStars(n); }});
    }
    for (const char* key :
         {FindRound::kQuestionPrompt, FindRound::kRightPrompt, FindRound::kTryAgainPrompt}) {
        ctx_.services.sound.preload(promptFile(key, language_->code));
    }
    for (auto& star : roundStars_) star->removeFromParent();
    roundStars_.clear();
    round_->start();
}

void RoomScene::showRoundStars(int firstTry) {
    // The round ends as a finished room does, over the right page; then a star stays a while
    // for each object found at the first try.
    celebrate(ctx_, *this, language_->code, {layout::kRightPageAt.x, kStarsY});
    Timeline& tl = ctx_.engine.timeline();
    const double left = layout::kRightPageAt.x - kStarGap * (firstTry - 1) / 2.0;
    for (int i = 0; i < firstTry; ++i) {
        auto star = addImage(view(), pictures::kFindStar.path, pictures::kFindStar.size,
                             {left + kStarGap * i, kStarsY});
        star->id = "findStar";
        star->alpha = 0;
        tl.tween(star, {.alpha = 1}, kStarStepMs * i, kStarFadeMs);
        tl.tween(star, {.alpha = 0}, kStarStepMs * firstTry + kStarsStayMs, kStarFadeMs);
        roundStars_.push_back(star);
    }
}

void RoomScene::recordTimePlayed() {
    const double ms = ctx_.engine.timeline().now() - enteredAt_;
    const auto seconds = static_cast<std::int64_t>(std::floor(ms / 1000));
    if (seconds <= 0) return;
    store_->addTimePlayed({localDay(ctx_.services.system.wallClockSeconds()), seconds});
}

}  // namespace lv
