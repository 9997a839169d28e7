/*
 * Builds the share status page from the scene parameters and posts its text when the user taps
 * Post. The tap only starts a sign-in; the post is sent from the event listener when a login event
 * arrives, and a request event then leads back to the menu. A pending action and a sent counter,
 * shared by the tap and the listener, decide whether a login event may post.
 */
#include "scenes/share/share_screen.h"

#include <optional>

#include "platform/engine/display.h"
#include "scenes/common/scene_names.h"
#include "scenes/pictures.h"
#include "scenes/share/share_sign_in.h"

namespace lv {

namespace {

constexpr const char* kPost = "post";
// The panels and plates are deep teal: their texts are white, as on every plate of the app.
constexpr Color kTextColour = kWhite;
// White at 180 of 255, about 71 percent, so a held button's label looks dimmer.
constexpr Color kLabelPressed{255, 255, 255, 180};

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
        addImage(v, pictures::kQuizPage.path, {kCanvasWidth, kCanvasHeight}, {512, 384});
        addImage(v, pictures::kQuizQuestion.path, {300, 100}, {180, 75});
        addText(v, "Share status", {180, 75}, {.fontSize = 34, .color = kTextColour});
        addImage(v, pictures::kStatusBox.path, {720, 160}, {512, 320});
        addText(v, sharingText_, {512, 320}, {.fontSize = 32, .color = kTextColour});
        addButton(v, {.id = "postButton",
                      .normalImage = pictures::kShareButton.path,
                      .pressedImage = pictures::kShareButtonPressed.path,
                      .size = {260, 70},
                      .at = {512, 470},
                      .label = "Post",
                      .labelSize = 26,
                      .labelPressedColor = kLabelPressed,
                      .onRelease = [this] { onPost(); }});
        // With the canvas 1024 points wide, 0.87 of it puts the centre at x = 890.88.
        addButton(v, {.id = "menuButton",
                      .normalImage = pictures::kMenuButton.path,
                      .pressedImage = pictures::kMenuButtonPressed.path,
                      .size = {185.33, 74.7},
                      .at = {0.87 * kCanvasWidth, 34},
                      .label = "Menu",
                      .labelSize = 22,
                      .labelOffset = {0, 4},
                      .labelPressedColor = kLabelPressed,
                      .onRelease = [this] { ctx_.standardSceneChange(scene::kMenu); }});
    }

    void onPost() {
        // Set before the login call, so that an event arriving during that call already finds it.
        pendingAction_ = kPost;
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
        // Posts only for a login that follows a tap on Post, and only while the counter is 0: a
        // repeated login event would otherwise send the same text twice.
        if (ev.phase != "login" || pendingAction_ != kPost || postsSent_ != 0) return;
        ctx_.services.facebook.request("me/feed", "POST",
                                       feedPostFields(sharingText_, ctx_.services.settings));
        postsSent_ = 1;
    }

    AppContext& ctx_;
    std::string sharingText_;
    std::optional<std::string> pendingAction_;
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
