#include "scenes/share/share_screen.h"

#include "platform/engine/display.h"
#include "scenes/common/controls.h"
#include "scenes/common/pictures.h"
#include "scenes/common/scene_names.h"
#include "scenes/share/share_sign_in.h"

namespace lv {

namespace {

// The panels and plates are deep teal: their texts are white, as on every plate of the app.
constexpr Color kTextColour = kWhite;

class ShareScreen : public Scene {
  public:
    explicit ShareScreen(AppContext& ctx) : ctx_(ctx) {}

    void create(const SceneParams& params) override {
        if (auto it = params.find("sharingText"); it != params.end()) {
            sharingText_ = it->second;
        } else {
            // The text stays empty here and the page is still built.
            ctx_.services.console.print("mainScreen was opened without a sharingText");
        }
        // Comes after the text is stored, because the status box is given the text while the view
        // is built.
        buildView();
    }

  private:
    void buildView() {
        GroupNode& v = view();
        addImage(v, pictures::kQuizPage.path, pictures::kQuizPage.size, kCanvasCentre);
        // The title plate is the quiz's question frame, shown smaller.
        addImage(v, pictures::kQuizQuestion.path, {300, 100}, {180, 75});
        addText(v, "Share status", {180, 75}, {.fontSize = 34, .color = kTextColour});
        addImage(v, pictures::kStatusBox.path, pictures::kStatusBox.size, {512, 320});
        addText(v, sharingText_, {512, 320}, {.fontSize = 32, .color = kTextColour});
        addButton(v, {.id = "postButton",
                      .normalImage = pictures::kShareButton.path,
                      .pressedImage = pictures::kShareButtonPressed.path,
                      .size = pictures::kShareButton.size,
                      .at = {512, 470},
                      .label = "Post",
                      .labelSize = 26,
                      .labelPressedColor = controls::kLabelPressed,
                      .onRelease = [this] { onPost(); }});
        addButton(v, controls::menuButton([this] { ctx_.standardSceneChange(scene::kMenu); }));
    }

    void onPost() {
        pendingAction_ = PendingAction::Post;
        ctx_.services.facebook.login(
            ctx_.services.settings.facebookAppId, ShareSignIn::permissions(),
            {[this](const FacebookEvent& ev) { onEvent(ev); }, lifetime()});
    }

    // This listener outlives the visit when the user leaves with Menu (the screen is then held
    // behind the menu). A late event must not post from a screen nobody sees, nor pull the
    // user out of wherever they are now, so it acts only while this screen is on show.
    void onEvent(const FacebookEvent& ev) {
        if (ctx_.engine.scenes().current() != this) return;
        if (ev.type == FacebookEvent::Type::Request) {
            postsSent_ = 0;
            ctx_.standardSceneChange(scene::kMenu);
            return;
        }
        if (ev.phase != "login" || pendingAction_ != PendingAction::Post || postsSent_ != 0) return;
        ctx_.services.facebook.request("me/feed", "POST",
                                       feedPostFields(sharingText_, ctx_.services.settings));
        postsSent_ = 1;
    }

    AppContext& ctx_;
    std::string sharingText_;
    PendingAction pendingAction_ = PendingAction::None;
    // Becomes 1 once a post is sent and returns to 0 when a request event is handled on show.
    int postsSent_ = 0;
};

}  // namespace

// Only the message comes from the caller; link and picture are read from the settings. Being a
// map, the result iterates in key order: caption, link, message, name, picture.
std::map<std::string, std::string> feedPostFields(const std::string& sharingText,
                                                  const Settings& settings) {
    return {{"message", sharingText},
            {"name", "Download Lumavoc - Learn English/Malay/Chinese starting with the house"},
            {"caption", "Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd."},
            {"link", settings.appStoreLink},
            {"picture", settings.appIconImage}};
}

std::unique_ptr<Scene> makeShareScreen(AppContext& ctx) {
    return std::make_unique<ShareScreen>(ctx);
}

}  // namespace lv
