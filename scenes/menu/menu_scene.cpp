#include "scenes/menu/menu_scene.h"

#include <map>
#include <optional>
#include <utility>

#include "platform/engine/display.h"
#include "scenes/common/controls.h"
#include "scenes/common/language.h"
#include "scenes/common/pictures.h"
#include "scenes/common/scene_names.h"
#include "scenes/menu/card_lock.h"
#include "scenes/menu/info_popup.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/menu/menu_tutorial.h"
#include "scenes/parents/parent_area.h"
#include "scenes/parents/parental_gate.h"

namespace lv {

namespace {

// The hub: a button per room in the order they unlock, the quiz, the info pop-up and, on the
// phone, a way to share the app. Built afresh from the progress store on every visit.
class MenuScene : public Scene {
  public:
    explicit MenuScene(AppContext& ctx)
        : ctx_(ctx),
          store_(ctx.openProgress()),
          platformName_(ctx.services.system.platformName()),
          tutorial_(ctx.engine.timeline()),
          gate_(ctx, *this),
          parentArea_(ctx, *this, *store_),
          popup_(ctx, platformName_, gate_, [this] { parentArea_.open(); }) {
        // Has to come before create() asks the store for rows.
        store_->createTables();
    }

    void create(const SceneParams&) override {
        // Ready before the first tap on a room, open or locked.
        ctx_.services.sound.preload(menu::kClickSound);
        ctx_.services.sound.preload(kLockedSound);
        placeBackgroundCloudAndInfo();
        placePlatformButton();
        std::map<std::string, std::shared_ptr<ButtonNode>> chain;
        for (const auto& button : menu::kChainButtons) chain[button.id] = placeChainButton(button);
        const bool firstRun = !store_->hasRow(scene::kMenu);
        if (firstRun) store_->seed();
        // The quiz, reached only from here, speaks its questions in the stored language.
        ctx_.spokenLanguage = ctx_.languages.fromStored(store_->readValue("languageValue")).code;
        if (firstRun) startTutorial();
        const auto finished = readRooms();
        for (const auto& button : menu::kChainButtons) {
            if (button.lockedPicture && !finished.at(button.lockedBy)) {
                lock(*chain[button.id], button);
            } else {
                ctx_.engine.expectScene(button.goesTo);
            }
        }
        openJustUnlockedCard(chain, finished);
        ctx_.engine.timeline().tween(cloud_, {.x = menu::kCloudEndX}, 0, menu::kCloudDriftMs);
        ctx_.engine.setBackground(menu::kBackgroundColour);
    }

  private:
    // The prompt file is chosen here, not when the overlay appears, so ctx_.spokenLanguage must
    // already be set. Both callbacks are in place before start() schedules the overlay.
    void startTutorial() {
        // Read aloud for children who cannot read yet; a touch that takes the overlay away
        // stops it.
        tutorial_.onShown = [this, file = promptFile(kMenuTutorialPrompt, ctx_.spokenLanguage)] {
            ctx_.speech.prompt(file, *this);
        };
        tutorial_.onTouchedAway = [this] { ctx_.speech.hush(); };
        tutorial_.start(view(), lifetime());
    }

    void placeBackgroundCloudAndInfo() {
        // Added first, so that the cloud and the buttons are drawn over it.
        addImage(view(), menu::kBackgroundPicture, kCanvasSize, {0, 0}, Placement::TopLeft);
        cloud_ = addImage(view(), menu::kCloudPicture, menu::kCloudSize, menu::kCloudStart);
        addButton(view(), {.id = "infoButton",
                           .normalImage = pictures::kInfoButton.path,
                           .pressedImage = pictures::kInfoButtonPressed.path,
                           .size = pictures::kInfoButton.size,
                           .at = menu::kInfoButtonAt,
                           .onRelease = [this] { popup_.open(view()); }});
    }

    // The phone gets a share button; the three other names tested print a line to the console, and
    // an unknown name does nothing at all.
    void placePlatformButton() {
        if (platformName_ == "iPhone OS") {
            addButton(view(), {.id = "facebookButton",
                               .normalImage = pictures::kFacebookButton.path,
                               .pressedImage = pictures::kFacebookButton.path,
                               .size = pictures::kFacebookButton.size,
                               .at = menu::kFacebookButtonAt,
                               .onRelease = [this] {
                                   // The tap hands the share to the gate as a callback instead of
                                   // running it here.
                                   gate_.ask(Guarded::Share, [this] { shareTheApp(); });
                               }});
        } else if (platformName_ == "Mac OS X" || platformName_ == "Win" ||
                   platformName_ == "Android") {
            ctx_.services.console.print("Nothing");
        }
    }

    std::shared_ptr<ButtonNode> placeChainButton(const menu::ChainButton& button) {
        // The handler keeps its own copy of the name, since it runs long after this call has
        // returned.
        const std::string target = button.goesTo;
        return addButton(view(), {.id = button.id,
                                  .normalImage = button.normalPicture,
                                  .pressedImage = button.pressedPicture,
                                  .size = button.size,
                                  .at = button.at,
                                  .label = button.label,
                                  .labelSize = button.labelSize,
                                  .labelOffset = {0, button.labelOffsetY},
                                  .labelColor = kWhite,
                                  .labelPressedColor = controls::kLabelPressed,
                                  .onRelease = [this, target] { enter(target); }});
    }

    // The locked form keeps the button's place in the drawing order, its size and its label. It
    // does not go to its room; a tap is answered where it is.
    void lock(ButtonNode& button, const menu::ChainButton& chain) {
        button.normalImage = chain.lockedPicture;
        button.pressedImage = chain.lockedPicture;
        button.labelPressedColor = button.labelColor;
        button.onRelease = [this, &button, room = std::string(chain.lockedBy)] {
            answerLockedTap(ctx_, *this, button, room);
        };
    }

    // The room finished last, once: its card's lock opens as the menu comes in.
    void openJustUnlockedCard(std::map<std::string, std::shared_ptr<ButtonNode>>& chain,
                              const std::map<std::string, bool>& finished) {
        const auto room = std::exchange(ctx_.session.roomJustFinished, std::nullopt);
        if (!room || !finished.contains(*room) || !finished.at(*room)) return;
        for (const auto& button : menu::kChainButtons) {
            if (button.lockedPicture && *room == button.lockedBy) {
                ctx_.services.sound.preload(kUnlockSound);
                playLockOpening(ctx_, *this, *chain[button.id], button.lockedPicture);
            }
        }
    }

    // Keyed by the names in kRowsRead. create() looks rooms up with at(), which throws for a name
    // that is not there, so a new lockedBy needs its row in that list too.
    std::map<std::string, bool> readRooms() {
        std::map<std::string, bool> finished;
        for (const char* room : menu::kRowsRead) {
            finished[room] = roomFinished(*store_, room, ctx_.services.console);
        }
        return finished;
    }

    void enter(const std::string& target) {
        ctx_.services.sound.play(menu::kClickSound);
        ctx_.standardSceneChange(target);
    }

    void shareTheApp() {
        // A share screen held from an earlier visit would keep its old text.
        ctx_.engine.scenes().removeOne(scene::kShareScreen);
        ctx_.goToShareScreen(menu::kSharingText);
    }

    AppContext& ctx_;
    // Declared ahead of parentArea_, which takes a reference to *store_: members are initialised
    // in this order and destroyed in reverse.
    std::unique_ptr<ProgressStore> store_;
    std::string platformName_;
    std::shared_ptr<ImageNode> cloud_;
    MenuTutorial tutorial_;
    ParentalGate gate_;
    ParentArea parentArea_;
    // Comes last because it is built from platformName_ and gate_, and its callback opens
    // parentArea_.
    InfoPopup popup_;
};

}  // namespace

std::unique_ptr<Scene> makeMenuScene(AppContext& ctx) {
    return std::make_unique<MenuScene>(ctx);
}

}  // namespace lv
