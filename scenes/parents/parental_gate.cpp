#include "scenes/parents/parental_gate.h"

#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"
#include "scenes/common/pictures.h"
#include "scenes/parents/grown_up_layout.h"
#include "scenes/parents/grown_up_texts.h"

namespace lv {

namespace {

namespace layout = grown_up_layout;

// Two digits, each guessed with one chance in ten: a child who cannot read gets through once
// in a hundred tries at most.
constexpr int kLowest = 21;
constexpr int kHighest = 99;

constexpr double kHeadingY = layout::kPanelTop + 48;
constexpr double kQuestionY = layout::kPanelTop + 96;
constexpr double kSlotsY = layout::kPanelTop + 158;
constexpr Size kSlot{46, 56};
constexpr double kSlotGap = 60;
constexpr Size kKey = pictures::kGateKey.size;
constexpr double kKeyGap = 92;
constexpr double kFirstKeyRowY = layout::kPanelTop + 252;
// Two rows of five keys, in counting order: 1 to 5, then 6 to 9 and 0.
constexpr const char* kKeyRows[] = {"12345", "67890"};

const char* guardedName(Guarded guarded) {
    switch (guarded) {
        case Guarded::OtherApps:
            return "otherApps";
        case Guarded::Share:
            return "share";
        case Guarded::ParentArea:
            return "parentArea";
        case Guarded::Leave:
            return "leave";
    }
    return "";
}

}  // namespace

ParentalGate::ParentalGate(AppContext& ctx, Scene& owner) : ctx_(ctx), owner_(owner) {
    // The gate comes up in the middle of a visit; its board and keys are decoded ahead so that
    // its first frame does not wait for them.
    for (const auto& picture : {pictures::kGrownUpPanel, pictures::kGateKey}) {
        ctx_.engine.prefetch(picture.path);
    }
}

ParentalGate::~ParentalGate() = default;

void ParentalGate::ask(Guarded guarded, std::function<void()> onPassed) {
    if (shown()) return;
    guarded_ = guarded;
    onPassed_ = std::move(onPassed);
    const int number = ctx_.services.random.between(kLowest, kHighest);
    answer_ = std::to_string(number);
    typed_.clear();
    build(number, storedLanguage(ctx_));
    report(GateState::Shown);
}

void ParentalGate::build(int number, int language) {
    GroupNode& v = owner_.view();
    elements_ = addGrownUpBoard(v, "parentGate", "gateClose", [this] {
        takeDown();
        report(GateState::Refused);
    });
    elements_.push_back(addText(v, grownUpTexts(language).forGrownUps,
                                {layout::kCentre.x, kHeadingY}, {.fontSize = 24}));
    auto ask = addText(v, gateQuestion(number, language), {layout::kCentre.x, kQuestionY},
                       {.fontSize = 30, .color = layout::kHighlight, .bold = true});
    ask->id = "gateQuestion";
    elements_.push_back(ask);

    slots_.clear();
    for (int i = 0; i < 2; ++i) {
        const Point at{layout::kCentre.x + (i - 0.5) * kSlotGap, kSlotsY};
        elements_.push_back(addRect(v, kSlot, at, layout::kPaper));
        auto digit = addText(v, "", at, {.fontSize = 34, .color = layout::kInk, .bold = true});
        slots_.push_back(digit);
        elements_.push_back(digit);
    }
    addKeys();
}

void ParentalGate::addKeys() {
    double y = kFirstKeyRowY;
    for (const char* row : kKeyRows) {
        double x = layout::kCentre.x - 2 * kKeyGap;
        for (const char* key = row; *key; ++key, x += kKeyGap) {
            const char digit = *key;
            elements_.push_back(
                addButton(owner_.view(), {.id = std::string("gateDigit") + digit,
                                          .normalImage = pictures::kGateKey.path,
                                          .pressedImage = pictures::kGateKeyPressed.path,
                                          .size = kKey,
                                          .at = {x, y},
                                          .label = std::string(1, digit),
                                          .labelSize = 38,
                                          .labelOffset = {0, -2},
                                          .labelColor = layout::kInk,
                                          .labelPressedColor = layout::kInk,
                                          .labelBold = true,
                                          .onRelease = [this, digit] { typed(digit); }}));
        }
        y += kKeyGap;
    }
}

void ParentalGate::typed(char digit) {
    // No hint and no second try: the first wrong digit ends this gate.
    if (answer_[typed_.size()] != digit) {
        takeDown();
        report(GateState::Refused);
        return;
    }
    slots_[typed_.size()]->text = std::string(1, digit);
    typed_ += digit;
    if (typed_.size() < answer_.size()) return;
    auto passed = std::move(onPassed_);
    takeDown();
    report(GateState::Passed);
    if (passed) passed();
}

void ParentalGate::takeDown() {
    for (auto& node : elements_) node->removeFromParent();
    elements_.clear();
    slots_.clear();
}

void ParentalGate::report(GateState state) const {
    if (ctx_.services.gates) ctx_.services.gates->gate(state, guardedName(guarded_), answer_);
}

}  // namespace lv
