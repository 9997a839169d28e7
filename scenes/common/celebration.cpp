#include "scenes/common/celebration.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "platform/engine/display.h"
#include "scenes/pictures.h"

namespace lv {

namespace {

// The burst: stars fly out from the centre on evenly spread rays, turning as they go, and
// fade in the second half. Sizes and colours take turns so that neighbours differ.
constexpr int kStars = 12;
constexpr double kFlyMs = 900;
constexpr double kFadeDelayMs = 500;
constexpr double kFadeMs = 500;
constexpr double kReach[] = {300, 220, 260};
constexpr double kSizes[] = {64, 44, 54};
constexpr Color kColours[] = {
    {246, 198, 74, 255},   // sunflower
    {232, 97, 77, 255},    // tomato
    {79, 179, 169, 255},   // teal
    {180, 159, 216, 255},  // lilac
};

}  // namespace

void celebrate(AppContext& ctx, Scene& owner, const std::string& languageCode, Point centre) {
    ctx.services.sound.play(kCheerSound);
    ctx.speech.prompt(promptFile(kWellDonePrompt, languageCode), owner);

    Timeline& tl = ctx.engine.timeline();
    auto stars = std::make_shared<std::vector<std::shared_ptr<ImageNode>>>();
    for (int i = 0; i < kStars; ++i) {
        const double size = kSizes[i % std::size(kSizes)];
        auto star = addImage(owner.view(), pictures::kCelebrationStar.path, {size, size}, centre);
        star->id = kCelebrationStarId;
        star->tint = kColours[i % std::size(kColours)];
        const double angle = 2 * std::numbers::pi * i / kStars;
        const double reach = kReach[i % std::size(kReach)];
        tl.tween(star,
                 {.x = centre.x + reach * std::cos(angle),
                  .y = centre.y + reach * std::sin(angle),
                  .rotation = i % 2 == 0 ? 144.0 : -144.0},
                 0, kFlyMs);
        tl.tween(star, {.alpha = 0}, kFadeDelayMs, kFadeMs);
        stars->push_back(std::move(star));
    }
    tl.after(
        kCelebrationMs,
        [stars] {
            for (const auto& star : *stars) star->removeFromParent();
        },
        owner.lifetime());
}

}  // namespace lv
