#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/scene.h"
#include "scenes/common/app_context.h"
#include "scenes/rooms/find_round.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/room_tutorial.h"
#include "scenes/rooms/word_list.h"
#include "scenes/share/congratulations_popup.h"

namespace lv {

// The scene of every room: an open book with the room on the left page and six object
// buttons on the right. What differs between rooms comes from its RoomDefinition.
class RoomScene : public Scene {
  public:
    RoomScene(AppContext& ctx, RoomDefinition definition);
    void create(const SceneParams& params) override;

  private:
    using ObjectNodes = std::array<std::shared_ptr<ButtonNode>, 6>;

    void prefetchTapPictures();
    void preloadWords();
    void readLanguage();
    void addLayer(Layer layer);
    void addStills();
    void addOverlay();
    void addControls();
    void tintUnlessFinished();
    void hideForEntrance();
    void startEntrance();
    void startBanner();
    void scheduleTutorial();

    void onObjectTapped(int position);
    void animate(int position);
    void wiggle(ButtonNode& button);
    void startSprite(int position, const SpriteEffect& effect);
    void blinkOverlay();
    void stepPattern();
    void speak(int position);
    void testCompletion();
    void changeLanguage();
    void showWords();
    void goToMenu();

    // The listening game, in a finished room only.
    void scheduleFindButton();
    void startRound();
    void showRoundStars(int firstTry);
    void recordTimePlayed();

    std::string inRoom(const std::string& file) const;
    // Null when the list has no such item, so callers must test the result. A negative position
    // turns into a huge std::size_t in the call and also gives null.
    const WordItem* item(int position) const { return words_.item(position); }

    AppContext& ctx_;
    const RoomDefinition def_;
    std::unique_ptr<ProgressStore> store_;
    WordList words_;
    // Built together with the scene, before create runs, yet it touches the scene's view only when
    // it is shown.
    CongratulationsPopup popup_;

    // Visit state.
    const Language* language_;  // the word field shown, as the store last said
    std::array<bool, 6> done_{};
    bool finishedBefore_ = false;  // the stored value at creation said finished
    bool celebrated_ = false;      // a visit celebrates its first finishing tap only
    std::array<std::shared_ptr<SpriteNode>, 6> sprites_;
    int patternIndex_ = 1;
    std::shared_ptr<ImageNode> patternPicture_;
    std::shared_ptr<ImageNode> overlay_;
    std::vector<std::shared_ptr<ImageNode>> stills_;
    std::shared_ptr<ImageNode> bigPicture_, rightPage_, binder_;
    ObjectNodes buttons_;
    std::array<std::shared_ptr<TextNode>, 6> labels_;
    std::shared_ptr<ButtonNode> menuButton_, languageButton_;
    std::optional<RoomTutorial> tutorial_;
    std::optional<FindRound> round_;
    std::shared_ptr<ButtonNode> findButton_;
    std::vector<NodePtr> roundStars_;
    double enteredAt_ = 0;  // clock time
};

std::unique_ptr<Scene> makeRoomScene(AppContext& ctx, const std::string& roomName);

}  // namespace lv
