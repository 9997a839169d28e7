#include "scenes/parents/parental_gate.h"

#include <algorithm>

#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"
#include "scenes/common/pictures.h"
#include "scenes/parents/grown_up_layout.h"
#include "scenes/parents/grown_up_texts.h"

namespace lv {

namespace {

namespace layout = grown_up_layout;

// Three digits, each guessed with one chance in eleven (ten keys and the close button): a
// child who cannot read gets through about once in 1300 gates.
constexpr int kLowest = 100;
constexpr int kHighest = 999;

// After a wrong answer the keys of every gate rest for a while, longer after each wrong answer
// in a row, so that a child tapping at random meets few gates that listen: at most a handful
// in a minute. A grown-up who mistyped waits a moment.
constexpr double kFirstRestMs = 2000;
constexpr double kLongestRestMs = 30000;
// Resting keys stay in sight, dimmed, so that the panel does not change its shape.
constexpr double kRestingKeyAlpha = 0.35;

double restAfter(int wrongInARow) {
    double rest = kFirstRestMs;
    for (int i = 1; i < wrongInARow && rest < kLongestRestMs; ++i) rest *= 2;
    return std::min(rest, kLongestRestMs);
}

constexpr double kHeadingY = layout::kPanelTop + 48;
constexpr double kQuestionY = layout::kPanelTop + 96;
// The longest question ("Sila taip sembilan ratus sembilan puluh sembilan") on one line.
constexpr double kQuestionSize = 20;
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
    build(number, grownUpLanguage(ctx_));
    report(GateState::Shown);
    const double rest = ctx_.session.gateRest.keysRestUntilMs - ctx_.engine.timeline().now();
    if (rest > 0) restKeys(rest);
}

void ParentalGate::build(int number, const Language& language) {
    GroupNode& v = owner_.view();
    elements_ = addGrownUpBoard(v, "parentGate", "gateClose", [this] {
        takeDown();
        report(GateState::Refused);
    });
    elements_.push_back(addText(v, grownUpTexts(language).forGrownUps,
                                {layout::kCentre.x, kHeadingY}, {.fontSize = 24}));
    auto ask = addText(v, gateQuestion(number, language), {layout::kCentre.x, kQuestionY},
                       {.fontSize = kQuestionSize, .color = layout::kHighlight, .bold = true});
    ask->id = "gateQuestion";
    elements_.push_back(ask);

    slots_.clear();
    const double slots = static_cast<double>(answer_.size());
    for (std::size_t i = 0; i < answer_.size(); ++i) {
        const Point at{layout::kCentre.x + (static_cast<double>(i) - (slots - 1) / 2) * kSlotGap,
                       kSlotsY};
        auto box = addRect(v, kSlot, at, layout::kPaper);
        auto digit = addText(v, "", at, {.fontSize = 34, .color = layout::kInk, .bold = true});
        slotBoxes_.push_back(box);
        slots_.push_back(digit);
        elements_.push_back(box);
        elements_.push_back(digit);
    }
    restSign_ =
        addText(v, grownUpTexts(language).restSign, {layout::kCentre.x, kSlotsY}, {.fontSize = 24});
    restSign_->alpha = 0;
    elements_.push_back(restSign_);
    addKeys();
}

void ParentalGate::restKeys(double ms) {
    resting_ = true;
    setResting(true);
    ctx_.engine.timeline().after(
        ms,
        [this] {
            resting_ = false;
            setResting(false);
        },
        restLifetime_);
}

void ParentalGate::setResting(bool resting) {
    // The calm sign takes the place of the answer's boxes while the keys are dimmed.
    for (auto& key : keys_) key->alpha = resting ? kRestingKeyAlpha : 1;
    for (auto& box : slotBoxes_) box->alpha = resting ? 0 : 1;
    if (restSign_) restSign_->alpha = resting ? 1 : 0;
}

void ParentalGate::addKeys() {
    double y = kFirstKeyRowY;
    for (const char* row : kKeyRows) {
        double x = layout::kCentre.x - 2 * kKeyGap;
        for (const char* key = row; *key; ++key, x += kKeyGap) {
            const char digit = *key;
            keys_.push_back(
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
            elements_.push_back(keys_.back());
        }
        y += kKeyGap;
    }
}

void ParentalGate::typed(char digit) {
    if (resting_) return;
    GateRest& rest = ctx_.session.gateRest;
    // No hint and no second try: the first wrong digit ends this gate, and the next ones rest.
    if (answer_[typed_.size()] != digit) {
        ++rest.wrongInARow;
        rest.keysRestUntilMs = ctx_.engine.timeline().now() + restAfter(rest.wrongInARow);
        takeDown();
        report(GateState::Refused);
        return;
    }
    slots_[typed_.size()]->text = std::string(1, digit);
    typed_ += digit;
    if (typed_.size() < answer_.size()) return;
    rest = {};
    auto passed = std::move(onPassed_);
    takeDown();
    report(GateState::Passed);
    if (passed) passed();
}

void ParentalGate::takeDown() {
    for (auto& node : elements_) node->removeFromParent();
    elements_.clear();
    slots_.clear();
    slotBoxes_.clear();
    keys_.clear();
    restSign_.reset();
    resting_ = false;
    restLifetime_ = Lifetime();  // a rest timer of this gate does nothing now
}

void ParentalGate::report(GateState state) const {
    if (ctx_.services.gates) ctx_.services.gates->gate(state, guardedName(guarded_), answer_);
}

}  // namespace lv
