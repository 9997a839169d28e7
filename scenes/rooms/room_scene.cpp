/*
 * Builds a room from its RoomDefinition, brings it in with timed fades and slides, and answers the
 * child's taps. create() lays down the pictures and controls, hides them and starts the entrance.
 * A tap on an object goes first to the listening round, if there is one; otherwise it animates and
 * speaks the object, marks it done and checks whether the room is complete. The labels, the spoken
 * words and the round all follow language_, which is read from the store on entry and written back
 * when it changes.
 */
#include "scenes/rooms/room_scene.h"

#include <type_traits>
#include <variant>

#include "platform/engine/display.h"
#include "platform/engine/timeline.h"
#include "scenes/common/celebration.h"
#include "scenes/common/controls.h"
#include "scenes/common/language.h"
#include "scenes/common/pictures.h"
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_layout.h"
#include "scenes/rooms/word_list_check.h"

namespace lv {

namespace layout = room_layout;

namespace {

// Objects 1, 2, 3, 4 and 6 finish a room; object 5 is never needed.
constexpr int kOptionalObject = 5;

// Rotations of the wiggle, one every 400 ms from the tap; it ends upright after 2 s.
constexpr double kWiggleStepMs = 400;
constexpr double kWiggleAngles[] = {-5, 5, -5, 5, 0};

// The overlay glows up and fades three times, a second each way.
constexpr double kBlinkStepMs = 1000;
constexpr double kBlinkAlphas[] = {1, 0, 1, 0, 1, 0};

// Whole values are written without decimals: 2.0 gives "2", while 2.5 gives "2.500000".
std::string number(double v) {
    const auto whole = static_cast<long long>(v);
    return static_cast<double>(whole) == v ? std::to_string(whole) : std::to_string(v);
}

}  // namespace

// `definition` is moved from here, so the words are loaded from def_, which must therefore be
// declared ahead of words_ in the class. language_ points at the first language until create()
// reads the stored one.
RoomScene::RoomScene(AppContext& ctx, RoomDefinition definition)
    : ctx_(ctx),
      def_(std::move(definition)),
      store_(ctx.openProgress()),
      words_(loadRoomWords(ctx.services, def_, ctx.languages)),
      popup_(ctx, *this),
      language_(&ctx.languages.first()) {}

std::string RoomScene::inRoom(const std::string& file) const {
    return def_.name + "/" + file;
}

// The order matters. The language is read before the layers, because the controls take their texts
// from it, and everything that tints, hides or moves nodes comes after the nodes exist.
void RoomScene::create(const SceneParams&) {
    addRect(view(), kCanvasSize, {0, 0}, kWhite, Placement::TopLeft);
    readLanguage();
    bigPicture_ =
        addImage(view(), inRoom(layout::kBigPicture), layout::kPage, layout::kBigPictureAt);
    // Layers are added from back to front, between the big picture and the binder.
    for (Layer layer : def_.drawingOrder) addLayer(layer);
    binder_ = addImage(view(), pictures::kBinder.path, pictures::kBinder.size, layout::kBinderAt);
    // Needs the six buttons, so a definition's drawingOrder has to contain Layer::Controls. It
    // also sets finishedBefore_, which scheduleFindButton() reads below.
    tintUnlessFinished();

    prefetchTapPictures();
    preloadWords();
    // The finishing tap's cheer and stars come at once.
    ctx_.services.sound.preload(kCheerSound);
    ctx_.engine.prefetch(pictures::kCelebrationStar.path);
    hideForEntrance();
    startEntrance();
    // A grown-up may have switched the banner off in the parent area.
    if (store_->readParentChoices().banner) startBanner();
    scheduleTutorial();
    // recordTimePlayed() counts the visit's whole seconds from here.
    enteredAt_ = ctx_.engine.timeline().now();
    scheduleFindButton();
}

void RoomScene::prefetchTapPictures() {
    // A tap's first frame would otherwise wait for its sprite sheet to be decoded.
    for (const RoomObject& object : def_.objects) {
        const auto* sprite = std::get_if<SpriteEffect>(&object.effect);
        if (sprite && !sprite->sheet.file.empty()) ctx_.engine.prefetch(inRoom(sprite->sheet.file));
    }
    if (!def_.pattern) return;
    for (int i = 1; i <= def_.pattern->count; ++i) {
        ctx_.engine.prefetch(inRoom(def_.pattern->picture(i)));
    }
}

void RoomScene::preloadWords() {
    // A tap's word would otherwise be decoded when the child taps.
    for (int p = 1; p <= 6; ++p) {
        const std::string file = soundAsset(def_.name, item(p), *language_);
        if (!file.empty()) ctx_.services.sound.preload(file);
    }
}

void RoomScene::readLanguage() {
    std::optional<double> stored;
    if (store_->hasRow("languageValue")) stored = store_->readValue("languageValue");
    const Languages& languages = ctx_.languages;
    // A missing row is passed over silently; a stored value that matches no language is reported.
    if (stored && !languages.stored(*stored)) {
        ctx_.services.console.print(def_.name + ": stored language " + number(*stored) +
                                    " is not " + languages.storedValuesText() + "; showing " +
                                    languages.first().name);
    }
    language_ = &languages.fromStored(stored);
    ctx_.services.console.print("Language VALUE ==== ON CREATE SCENE" +
                                std::to_string(language_->storedValue));
}

void RoomScene::addLayer(Layer layer) {
    switch (layer) {
        case Layer::RightPage:
            rightPage_ = addImage(view(), pictures::kRightPage.path, pictures::kRightPage.size,
                                  layout::kRightPageAt);
            break;
        case Layer::Stills:
            addStills();
            break;
        case Layer::Overlay:
            addOverlay();
            break;
        case Layer::Controls:
            addControls();
            break;
        case Layer::Pattern:
            // The first step of the cycle shows picture 2, in its place in the drawing order.
            if (def_.pattern) stepPattern();
            break;
    }
}

// Keeps stills_ in the same order as def_.stills, because startEntrance() and startSprite() pair
// the two by index.
void RoomScene::addStills() {
    for (const StaticImage& still : def_.stills) {
        stills_.push_back(addImage(view(), inRoom(still.file), still.size, still.centre));
    }
}

void RoomScene::addOverlay() {
    if (!def_.overlaySize) return;
    for (const RoomObject& object : def_.objects) {
        if (!std::holds_alternative<OverlayBlink>(object.effect)) continue;
        const WordItem* it = item(object.position);
        const std::string file = overlayAsset(def_.name, it);
        const auto centre = it ? it->overlayCentre() : std::nullopt;
        // overlay_ then stays null, and a tap on this object does no more than wiggle its button
        // and say its word.
        if (file.empty() || !centre) {
            ctx_.services.console.print(def_.name + ": word list item " +
                                        std::to_string(object.position) +
                                        " names no overlay picture with a centre; no overlay");
            return;
        }
        overlay_ = addImage(view(), file, *def_.overlaySize, *centre);
        overlay_->id = "overlay";
        return;
    }
}

void RoomScene::addControls() {
    for (int p = 1; p <= 6; ++p) {
        const auto& cell = layout::kGrid[p - 1];
        const std::string icon = iconAsset(def_.name, item(p));
        // Buttons start beyond the right edge and are slid to cell.final by startEntrance(); the
        // labels are put in their final place at once and just fade in.
        buttons_[p - 1] = addButton(view(), {.id = "objectButton" + std::to_string(p),
                                             .normalImage = icon,
                                             .pressedImage = icon,
                                             .size = layout::kObjectButton,
                                             .at = cell.start,
                                             .onRelease = [this, p] { onObjectTapped(p); }});
        // A missing item or translation gives an empty label, so the later steps still find a node
        // for each position.
        auto word = item(p) ? item(p)->word(*language_) : std::nullopt;
        labels_[p - 1] = addText(view(), word.value_or(""), cell.label,
                                 {.fontSize = layout::kWordSize, .color = kBlack});
        labels_[p - 1]->id = "wordLabel" + std::to_string(p);
    }
    menuButton_ = addButton(view(), controls::menuButton([this] { goToMenu(); }));
    languageButton_ = addButton(view(), {.id = "languageButton",
                                         .normalImage = pictures::kLanguageButton.path,
                                         .pressedImage = pictures::kLanguageButtonPressed.path,
                                         .size = pictures::kLanguageButton.size,
                                         .at = layout::kLanguageButtonAt,
                                         .label = language_->name,
                                         .labelSize = controls::kMenuLabelSize,
                                         .labelColor = kWhite,
                                         .labelPressedColor = controls::kLabelPressed,
                                         .onRelease = [this] { changeLanguage(); }});
}

void RoomScene::tintUnlessFinished() {
    finishedBefore_ = roomFinished(*store_, def_.name, ctx_.services.console);
    if (finishedBefore_) return;
    for (auto& button : buttons_) button->tint = layout::kNotDoneTint;
}

void RoomScene::hideForEntrance() {
    // The language button alone is there and usable from the first moment.
    std::vector<NodePtr> hidden = {menuButton_, bigPicture_,     binder_,
                                   rightPage_,  patternPicture_, overlay_};
    hidden.insert(hidden.end(), stills_.begin(), stills_.end());
    hidden.insert(hidden.end(), buttons_.begin(), buttons_.end());
    hidden.insert(hidden.end(), labels_.begin(), labels_.end());
    // The pattern picture and the overlay are null in rooms that do not have them.
    for (const NodePtr& n : hidden) {
        if (n) n->alpha = 0;
    }
}

// Brings back what hideForEntrance() hid, except the overlay, which stays at alpha 0 until
// blinkOverlay() shows it.
void RoomScene::startEntrance() {
    Timeline& tl = ctx_.engine.timeline();
    tl.tween(menuButton_, {.alpha = 1}, layout::kMenuFadeDelayMs, layout::kMenuFadeMs);
    for (const NodePtr& n :
         {NodePtr(bigPicture_), NodePtr(binder_), NodePtr(rightPage_), NodePtr(patternPicture_)}) {
        if (n) tl.tween(n, {.alpha = 1}, layout::kPagesFadeDelayMs, layout::kPicturesFadeMs);
    }
    for (std::size_t i = 0; i < stills_.size(); ++i) {
        tl.tween(stills_[i], {.alpha = 1}, def_.stills[i].entranceDelayMs, layout::kPicturesFadeMs);
    }
    for (int p = 1; p <= 6; ++p) {
        const Point to = layout::kGrid[p - 1].final;
        // Each button starts 50 ms after the one before: the first at 2000 ms, the sixth at 2250
        // ms, arriving at 2650 ms. scheduleFindButton() waits for that same moment.
        tl.tween(buttons_[p - 1], {.alpha = 1, .x = to.x, .y = to.y},
                 layout::kButtonSlideDelayMs + layout::kButtonSlideStepMs * (p - 1),
                 layout::kButtonSlideMs);
    }
    for (auto& label : labels_) {
        tl.tween(label, {.alpha = 1}, layout::kWordsFadeDelayMs, layout::kWordsFadeMs);
    }
}

void RoomScene::startBanner() {
    const Settings& s = ctx_.services.settings;
    ctx_.services.ads.start(
        {{"Android", s.adPublisherIdAndroid}, {"iPhone OS", s.adPublisherIdIphone}});
    ctx_.services.ads.show(layout::kBannerX, layout::kBannerY, layout::kBannerW, layout::kBannerH);
}

void RoomScene::scheduleTutorial() {
    if (!def_.tutorial || store_->hasRow("scenetutorial")) return;
    // Its full-page backdrop comes up at 2 s, in the middle of the buttons' slide.
    ctx_.engine.prefetch(pictures::kRoomTutorial.path);
    tutorial_.emplace(view(), ctx_.engine.timeline());
    tutorial_->onTouchedAway = [this] { ctx_.speech.hush(); };
    // A room left before 2 s is only held: the tutorial still comes up in its hidden view and
    // is marked as seen.
    ctx_.engine.timeline().after(
        RoomTutorial::kShowAfterMs,
        [this] {
            // The marker is written when the tutorial comes up, not when it is scheduled.
            tutorial_->show();
            store_->insertTutorialMarker();
            // Read aloud in the language shown now; not heard from a room already left.
            ctx_.speech.prompt(promptFile(kRoomTutorialPrompt, language_->code), *this);
        },
        lifetime());
}

// tapped() returns true when the tap answered an open question. It returns false between questions
// and with no round running, and running() tells these two apart. Just the last case goes on to
// done_ and the completion test.
void RoomScene::onObjectTapped(int position) {
    // In a round, a tap is an answer; between its questions it only shows and says the object,
    // since a round writes nothing into the room's progress.
    if (round_ && round_->tapped(position)) return;
    if (round_ && round_->running()) {
        animate(position);
        speak(position);
        return;
    }
    animate(position);
    done_[position - 1] = true;
    buttons_[position - 1]->tint = kNoTint;
    speak(position);
    testCompletion();
}

// Also used by the round for a right answer, so it must not touch done_ or the store.
void RoomScene::animate(int position) {
    wiggle(*buttons_[position - 1]);
    std::visit(
        [this, position](const auto& effect) {
            using Effect = std::decay_t<decltype(effect)>;
            if constexpr (std::is_same_v<Effect, SpriteEffect>) {
                startSprite(position, effect);
            } else if constexpr (std::is_same_v<Effect, OverlayBlink>) {
                blinkOverlay();
            } else if (def_.pattern) {
                stepPattern();
                // stepPattern() has already wrapped the index, so for the last picture of the
                // cycle the line ends in 0, not in the count.
                if (!def_.pattern->indexLine.empty()) {
                    ctx_.services.console.print(def_.pattern->indexLine +
                                                std::to_string(patternIndex_));
                }
            }
        },
        def_.objects[position - 1].effect);
}

// Each turn is queued to start as the one before ends, at 0, 400, 800, 1200 and 1600 ms. The
// round's hint uses this too, without the object's effect.
void RoomScene::wiggle(ButtonNode& button) {
    Timeline& tl = ctx_.engine.timeline();
    const NodePtr node = button.shared_from_this();
    double delay = 0;
    for (double angle : kWiggleAngles) {
        tl.tween(node, {.rotation = angle}, delay, kWiggleStepMs);
        delay += kWiggleStepMs;
    }
}

void RoomScene::startSprite(int position, const SpriteEffect& effect) {
    // A reference to the object's slot, so the sprite made below replaces the one from an earlier
    // tap, which is taken off the view first.
    auto& current = sprites_[position - 1];
    if (current) current->removeFromParent();
    if (!effect.hidesStill.empty()) {
        // stills_ is empty when the drawing order leaves out Layer::Stills, hence the second
        // bound.
        for (std::size_t i = 0; i < def_.stills.size() && i < stills_.size(); ++i) {
            if (def_.stills[i].name == effect.hidesStill) stills_[i]->alpha = 0;
        }
    }
    if (effect.sheet.file.empty()) return;
    // Copied because the definition's file name is relative to the room's folder and must stay so
    // for the next tap.
    SpriteSheetSpec sheet = effect.sheet;
    sheet.file = inRoom(sheet.file);
    current = addSprite(view(), ctx_.engine.timeline(), sheet, effect.sequence, effect.centre);
    current->id = "objectSprite" + std::to_string(position);
}

// The last of the six steps ends at alpha 0, so after 6 s the overlay is out of sight again, ready
// for another tap.
void RoomScene::blinkOverlay() {
    if (!overlay_) return;
    overlay_->tint = layout::kOverlayTint;
    Timeline& tl = ctx_.engine.timeline();
    double delay = 0;
    for (double alpha : kBlinkAlphas) {
        tl.tween(overlay_, {.alpha = alpha}, delay, kBlinkStepMs);
        delay += kBlinkStepMs;
    }
}

// Call it only when def_.pattern is set. The index is raised first, then shown, and falls back to
// 0 after the last picture: with a count of 4 and the index at 3, picture 4 is shown, the index
// becomes 0 and the next tap shows picture 1.
void RoomScene::stepPattern() {
    const PatternCycle& cycle = *def_.pattern;
    if (patternPicture_) patternPicture_->removeFromParent();
    ++patternIndex_;
    patternPicture_ =
        addImage(view(), inRoom(cycle.picture(patternIndex_)), cycle.size, cycle.centre);
    if (patternIndex_ == cycle.count) patternIndex_ = 0;
}

void RoomScene::speak(int position) {
    const std::string file = soundAsset(def_.name, item(position), *language_);
    if (!file.empty()) ctx_.speech.word(file);
}

// Runs after each tap outside a round. Once objects 1, 2, 3, 4 and 6 are done, later taps pass the
// loop as well, so the room is marked finished again and the pop-up is asked for again;
// celebrated_ keeps the cheer to one per visit.
void RoomScene::testCompletion() {
    for (int p = 1; p <= 6; ++p) {
        if (p != kOptionalObject && !done_[p - 1]) return;
    }
    ctx_.services.console.print("You have done this scene");
    store_->markFinished(def_.name);
    if (!celebrated_) {
        celebrated_ = true;
        // Set just for a room that was not yet finished when it was entered; replaying a finished
        // room still cheers.
        if (!finishedBefore_) ctx_.session.roomJustFinished = def_.name;
        // Before the Garden's pop-up, so that the pop-up lies in front of the stars.
        celebrate(ctx_, *this, language_->code);
    }
    if (def_.completionPopup) {
        const CompletionPopupText& text = *def_.completionPopup;
        AdBanner& ads = ctx_.services.ads;
        popup_.showCongratulationsPopup(
            {text.messageLines, text.closeLabel, text.sharingText, [&ads] { ads.hide(); }});
    }
}

// language_ changes first, because the labels, the preloading and the round's question all read
// it.
void RoomScene::changeLanguage() {
    language_ = &ctx_.languages.next(*language_);
    store_->writeLanguage(language_->storedValue);
    ctx_.services.console.print("Language VALUE ==== ON CHANGE LANGUAGE() " +
                                std::to_string(language_->storedValue));
    showWords();
    preloadWords();
    languageButton_->label = language_->name;
    if (round_) round_->languageChanged();
}

// The new text is set while the label is invisible, and is fully back after 500 ms: a 250 ms pause
// and a 250 ms fade.
void RoomScene::showWords() {
    Timeline& tl = ctx_.engine.timeline();
    for (int p = 1; p <= 6; ++p) {
        auto& label = labels_[p - 1];
        label->text = (item(p) ? item(p)->word(*language_) : std::nullopt).value_or("");
        label->alpha = 0;
        tl.tween(label, {.alpha = 1}, layout::kRelabelDelayMs, layout::kRelabelFadeMs);
    }
}

// The round is ended first, so that an open question with a wrong tap is recorded and its speech
// chain is dropped before the scene changes.
void RoomScene::goToMenu() {
    if (round_) round_->leave();
    recordTimePlayed();
    ctx_.services.ads.hide();
    ctx_.standardSceneChange(scene::kMenu);
}

// The scene gets its own copy of the definition. An unknown name still yields a room the child can
// leave: it includes Layer::Controls for the menu button and because create() works on all six
// object buttons. Its objects keep the default effect, an empty SpriteEffect that hides no still.
std::unique_ptr<Scene> makeRoomScene(AppContext& ctx, const std::string& roomName) {
    if (const RoomDefinition* def = findRoomDefinition(roomName)) {
        return std::make_unique<RoomScene>(ctx, *def);
    }
    ctx.services.console.print("No room is called \"" + roomName + "\"; showing an empty room");
    return std::make_unique<RoomScene>(
        ctx, RoomDefinition{.name = roomName, .drawingOrder = {Layer::RightPage, Layer::Controls}});
}

}  // namespace lv
