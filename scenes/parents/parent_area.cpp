/*
 * Shows the parent area over its owner's scene and applies what the grown-up changes there.
 * Opening reads the stored choices and the grown-up's language, then builds the nodes from them;
 * each flip of a switch changes the choices in memory, stores them and passes them on to the sound
 * and the display. The nodes of the area and of the reset question are kept in separate lists, so
 * that the question can go while the area stays. A confirmed reset clears the progress and has the
 * current scene rebuilt.
 */
#include "scenes/parents/parent_area.h"

#include "platform/engine/display.h"
#include "platform/engine/scene.h"
#include "progress/progress_store.h"
#include "scenes/common/app_context.h"
#include "scenes/common/controls.h"
#include "scenes/common/pictures.h"
#include "scenes/parents/grown_up_layout.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/progress_texts.h"

namespace lv {

namespace {

namespace layout = grown_up_layout;

// Heights are counted from the panel's top: the switches stand at 104, 160, 216 and 272, which
// leaves 68 to the buttons at 340.
constexpr double kHeadingY = layout::kPanelTop + 48;
// Four switches between the heading and the buttons.
constexpr double kFirstSwitchY = layout::kPanelTop + 104;
constexpr double kSwitchGap = 56;
constexpr Size kSwitchLabelBox{330, 30};
// Places are centres, so half the width is added to put the label's left edge 44 inside the panel;
// the toggle's right edge lies 52 inside the other side in the same way.
constexpr double kSwitchLabelX = layout::kPanelLeft + 44 + kSwitchLabelBox.w / 2;
constexpr Size kToggle = pictures::kToggleOn.size;
constexpr double kToggleX = layout::kPanelRight - 52 - kToggle.w / 2;
// The way to what the child knows, beside the reset.
constexpr double kBottomButtonsGap = 224;
constexpr Point kProgressAt{layout::kCentre.x - kBottomButtonsGap / 2, layout::kPanelTop + 340};
constexpr Point kResetAt{layout::kCentre.x + kBottomButtonsGap / 2, layout::kPanelTop + 340};
// Under the buttons, while the progress cannot be stored: small, but on the panel itself.
constexpr Point kNotSavedAt{layout::kCentre.x, layout::kPanelTop + 395};
constexpr Size kNotSavedBox{480, 44};

// The confirmation: the info pop-up's board, smaller than the area's, in front of it.
constexpr Size kQuestionBox{400, 130};
constexpr Point kQuestionAt{layout::kCentre.x, 340};
constexpr double kAnswersY = 470;
constexpr double kAnswersGap = 224;

// The shared look of the area's and the question's wide buttons. It sets no onRelease; the caller
// adds that before handing the spec to addButton.
ButtonSpec wideButton(const char* id, const pictures::Picture& normal,
                      const pictures::Picture& pressed, Point at, const char* label) {
    return {.id = id,
            .normalImage = normal.path,
            .pressedImage = pressed.path,
            .size = normal.size,
            .at = at,
            .label = label,
            .labelSize = 22,
            .labelOffset = {0, -3},
            .labelColor = kWhite,
            .labelPressedColor = controls::kLabelPressed,
            .labelBold = true};
}

}  // namespace

// Ties a toggle to the one field of ParentChoices it changes, so that a single flip serves all the
// switches.
struct ParentArea::Switch {
    bool ParentChoices::*choice;
    std::shared_ptr<ButtonNode> button;
};

// The first language only keeps the pointer valid until open() puts the grown-up's in its place.
ParentArea::ParentArea(AppContext& ctx, Scene& owner, ProgressStore& store)
    : ctx_(ctx),
      owner_(owner),
      store_(store),
      language_(&ctx.languages.first()),
      progressPage_(ctx, owner, store) {}

// Defined here because the header only declares Switch, and destroying the list of unique_ptr
// needs the whole type.
ParentArea::~ParentArea() = default;

void ParentArea::open() {
    // A second opening would replace the list of nodes while the first ones still hung in the
    // view, where close() could no longer reach them.
    if (isOpen()) return;
    // Read before the switches are added, since addSwitch picks each toggle's picture from
    // choices_.
    choices_ = store_.readParentChoices();
    language_ = &grownUpLanguage(ctx_);
    const GrownUpTexts& texts = grownUpTexts(*language_);
    GroupNode& v = owner_.view();
    elements_ = addGrownUpBoard(v, "parentArea", "parentClose", [this] { close(); });
    elements_.push_back(
        addText(v, texts.forGrownUps, {layout::kCentre.x, kHeadingY}, {.fontSize = 26}));
    addSwitch("parentMusic", texts.music, &ParentChoices::music, kFirstSwitchY);
    addSwitch("parentSounds", texts.sounds, &ParentChoices::sounds, kFirstSwitchY + kSwitchGap);
    addSwitch("parentBanner", texts.banner, &ParentChoices::banner, kFirstSwitchY + 2 * kSwitchGap);
    addSwitch("parentKeepShape", texts.keepShape, &ParentChoices::keepShape,
              kFirstSwitchY + 3 * kSwitchGap);
    auto progressButton =
        wideButton("parentProgress", pictures::kKeepButton, pictures::kKeepButtonPressed,
                   kProgressAt, progressTexts(*language_).button);
    // The page is given the area's language, so both speak the same one even if the system's
    // changes while the area is up.
    progressButton.onRelease = [this] { progressPage_.open(*language_); };
    elements_.push_back(addButton(v, std::move(progressButton)));
    auto resetButton = wideButton("parentReset", pictures::kResetButton,
                                  pictures::kResetButtonPressed, kResetAt, texts.reset);
    resetButton.onRelease = [this] { askReset(); };
    elements_.push_back(addButton(v, std::move(resetButton)));
    const auto& notSaved = ctx_.services.progressNotSaved;
    // Either the store keeps progress in memory only or the service reports a failure. The service
    // may be unset, so it is tested before it is called. This is asked once per opening; the line
    // does not come or go while the area is up.
    if (store_.inMemory() || (notSaved && notSaved())) {
        auto line = addText(v, texts.notSaved, kNotSavedAt,
                            {.fontSize = 16, .color = layout::kHighlight, .box = kNotSavedBox});
        line->id = "parentNotSaved";
        elements_.push_back(std::move(line));
    }
}

void ParentArea::addSwitch(const char* id, const char* label, bool ParentChoices::*choice,
                           double y) {
    GroupNode& v = owner_.view();
    elements_.push_back(addText(v, label, {kSwitchLabelX, y},
                                {.fontSize = 22, .color = kWhite, .box = kSwitchLabelBox}));
    // The button's callback keeps a plain pointer to the switch. Each switch therefore lives in
    // its own allocation, which stays put when the vector grows; held by value, they would move
    // and leave the pointer dangling.
    auto which = std::make_unique<Switch>(Switch{choice, nullptr});
    Switch* raw = which.get();
    which->button = addButton(
        v,
        {.id = id, .size = kToggle, .at = {kToggleX, y}, .onRelease = [this, raw] { flip(*raw); }});
    elements_.push_back(which->button);
    switches_.push_back(std::move(which));
    const bool on = choices_.*choice;
    // The button was made without pictures; they follow the stored choice here, and flip() swaps
    // them later.
    raw->button->normalImage = on ? pictures::kToggleOn.path : pictures::kToggleOff.path;
    raw->button->pressedImage =
        on ? pictures::kToggleOnPressed.path : pictures::kToggleOffPressed.path;
}

void ParentArea::flip(Switch& which) {
    // A reference into choices_, so turning it over changes the very set that is stored and
    // applied below.
    bool& on = choices_.*which.choice;
    on = !on;
    // All the choices are written and applied together, whichever switch was touched; those that
    // did not change are simply set to the same value again.
    store_.writeParentChoices(choices_);
    ctx_.muting.follow(choices_);
    ctx_.engine.setKeepShape(choices_.keepShape);
    which.button->normalImage = on ? pictures::kToggleOn.path : pictures::kToggleOff.path;
    which.button->pressedImage =
        on ? pictures::kToggleOnPressed.path : pictures::kToggleOffPressed.path;
}

// Takes down what lies in front first: the progress page, then the question, then the area's own
// nodes. The switches go last, after the buttons whose callbacks point to them have left the view.
// With nothing open, the loops have nothing to do.
void ParentArea::close() {
    progressPage_.close();
    closeConfirmation();
    for (auto& node : elements_) node->removeFromParent();
    elements_.clear();
    switches_.clear();
}

void ParentArea::askReset() {
    // One question at a time: while its nodes are up, another call adds nothing.
    if (!confirmation_.empty()) return;
    const GrownUpTexts& texts = grownUpTexts(*language_);
    GroupNode& v = owner_.view();
    confirmation_.push_back(addShield(v));
    confirmation_.push_back(
        addImage(v, pictures::kInfoPanel.path, pictures::kInfoPanel.size, layout::kCentre));
    confirmation_.push_back(addText(v, texts.resetQuestion, kQuestionAt,
                                    {.fontSize = 24, .color = kWhite, .box = kQuestionBox}));
    auto yes = wideButton("resetConfirm", pictures::kResetButton, pictures::kResetButtonPressed,
                          {layout::kCentre.x - kAnswersGap / 2, kAnswersY}, texts.resetConfirm);
    yes.onRelease = [this] { reset(); };
    confirmation_.push_back(addButton(v, std::move(yes)));
    auto no = wideButton("resetCancel", pictures::kKeepButton, pictures::kKeepButtonPressed,
                         {layout::kCentre.x + kAnswersGap / 2, kAnswersY}, texts.resetCancel);
    no.onRelease = [this] { closeConfirmation(); };
    confirmation_.push_back(addButton(v, std::move(no)));
}

// Leaves elements_ alone, so after "cancel" the area is still open with its switches as they were.
void ParentArea::closeConfirmation() {
    for (auto& node : confirmation_) node->removeFromParent();
    confirmation_.clear();
}

void ParentArea::reset() {
    // Scenes held from before are dropped first: none of them may write old progress back.
    // Then the scene this area lies on is built afresh, as on a first run; this area goes
    // with the old one once this touch has been handled.
    auto& scenes = ctx_.engine.scenes();
    scenes.removeAll();
    store_.resetProgress();
    // Kept as the last step: nothing of this area is used after the call, as the area goes with
    // its scene.
    scenes.rebuildCurrent();
}

}  // namespace lv
