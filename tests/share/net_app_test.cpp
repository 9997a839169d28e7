// The whole app on the desktop client and downloader against the stand-in graph service: the
// pop-up's sign-in, the profile and its picture, the post and the way back to the menu.

#ifdef LUMAVOC_HAVE_GRAPH_SERVICE

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/app.h"
#include "platform/headless/headless_services.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "platform/services/mt_random.h"
#include "platform/services/overlay_ad_banner.h"
#include "scenes/common/scene_names.h"
#include "tests/share/net_test_support.h"
#include "tests/share/popup_host.h"
#include "tests/support/console_lines.h"
#include "tests/support/gate_answer.h"
#include "tests/support/test_app.h"
#include "tools/graph_service/graph_service.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Wires the real network client and downloader to a service running on this machine. Their answers
// come over sockets, so the tests wait with pump.until for a condition, while advance only moves
// the engine's clock by a fixed step.
class NetApp : public ::testing::Test {
  protected:
    NetApp() {
        // The service has to be started before its address is read into the settings, and the
        // settings filled before the client is made from them.
        EXPECT_GT(service.start(), 0);
        settings.graphServiceAddress = service.address();
        settings.facebookDialogAddress = service.address() + "/dialog/oauth";
        facebook = makeFacebookClient(engine, system, settings, console);
        downloader = makeDownloader(engine, system, console);
        ads = makeOverlayAdBanner(engine);
        services = std::make_unique<Services>(Services{engine, sound, system, console, *facebook,
                                                       *downloader, *ads, random, text, settings,
                                                       LUMAVOC_SOURCE_DIR "/assets"});
        // Lets the tests learn the answer that the parental gate expects, which passGate then
        // types.
        services->gates = &gate;
        app = std::make_unique<App>(*services);
        app->start();
        registerPopupHost(engine.scenes(), app->context(), [] { return quizResultParams(); });
    }
    ~NetApp() override {
        // The network services go before the engine they post to.
        app.reset();
        // The app uses both of these through its services, so it has to be gone before them.
        facebook.reset();
        downloader.reset();
    }

    void advance(double ms) { engine.advanceTo(engine.timeline().now() + ms); }
    // Finds a node by its id or a button by its label and touches it at its position. The loop
    // does not stop at the first match, so the last one in the draw list wins. A failed assertion
    // here ends only this helper, not the test that called it.
    void tapOn(const std::string& selector) {
        std::optional<Point> at;
        for (const Node* n : engine.drawList()) {
            if (n->id == selector) at = n->pos;
            if (n->kind == NodeKind::Button &&
                static_cast<const ButtonNode*>(n)->label == selector) {
                at = n->pos;
            }
        }
        ASSERT_TRUE(at) << selector;
        engine.touch(TouchPhase::Began, *at);
        engine.touch(TouchPhase::Ended, *at);
    }
    // Types the parental gate's answer, as a grown-up would.
    void passGate() {
        ASSERT_FALSE(gate.answer.empty());
        // A copy, so that the digits being typed do not change if a tap makes the gate alter its
        // answer. For "12" the taps go to gateDigit1 and then gateDigit2.
        const std::string digits = gate.answer;
        for (char d : digits) tapOn(std::string("gateDigit") + d);
    }
    bool printed(const std::string& line) const {
        return std::find(console.lines.begin(), console.lines.end(), line) != console.lines.end();
    }
    // Everything the app has let out of memory: console lines, addresses handed to the
    // browser, alerts, texts on screen, file names in the temporary directory.
    std::vector<std::string> everythingShown() {
        std::vector<std::string> out = console.lines;
        out.insert(out.end(), system.opened.begin(), system.opened.end());
        out.insert(out.end(), system.alerts.begin(), system.alerts.end());
        for (const Node* n : engine.drawList()) {
            if (n->kind == NodeKind::Text) out.push_back(static_cast<const TextNode*>(n)->text);
        }
        // Only the names of the files are collected, not their contents.
        for (const auto& e : fs::directory_iterator(temp.path())) {
            out.push_back(e.path().filename().string());
        }
        return out;
    }
    std::string currentScene() { return engine.scenes().currentName(); }

    tools::GraphService service{{.appId = "284519637402815"}};
    Settings settings;
    Engine engine;
    EventPump pump{engine};
    TempDir temp;
    BrowserSystem system{temp.path()};
    ConsoleLines console;
    std::ostringstream recorded;
    Recorder recorder{engine.timeline(), recorded};
    RecordedSound sound{recorder};
    MtRandom random;
    GateAnswer gate;
    EstimatedTextMetrics text;
    std::unique_ptr<FacebookClient> facebook;
    std::unique_ptr<Downloader> downloader;
    std::unique_ptr<AdBanner> ads;
    std::unique_ptr<Services> services;
    std::unique_ptr<App> app;
};

TEST_F(NetApp, ShareFromThePopupThenPostAndBackToTheMenu) {
    app->context().standardSceneChange(kPopupHost);
    advance(500);
    tapOn("Share to Facebook");
    passGate();
    // One address opened means the sign-in page came up once, after the gate was passed. The next
    // line plays the browser's part by answering that page.
    ASSERT_EQ(system.opened.size(), 1u);
    ASSERT_TRUE(answerSignInPage(system.opened[0], "continue"));
    ASSERT_TRUE(pump.until([&] { return currentScene() == scene::kShareScreen; }));

    // The profile answer fills the session and brings the picture.
    ASSERT_TRUE(pump.until([&] { return printed("Profile picture downloaded successfully"); }));
    const UserData& profile = app->context().session.userData;
    EXPECT_EQ(profile.firstName, "Ana");
    EXPECT_EQ(profile.lastName, "Lim");
    EXPECT_EQ(profile.id, "42");
    // The file name is first name, last name and id run together: Ana, Lim and 42.
    EXPECT_TRUE(fs::exists(fs::path(temp.path()) / "AnaLim42.png"));
    EXPECT_EQ(service.pictureRequests(), std::vector<std::string>{"42"});
    // Gives the app time to react to the finished download, which must not move it off the share
    // screen.
    advance(500);
    EXPECT_EQ(currentScene(), scene::kShareScreen);

    // Signed in already: Post goes straight to the feed, and its answer back to the menu.
    tapOn("postButton");
    ASSERT_TRUE(pump.until([&] { return currentScene() == scene::kMenu; }));
    // Still the one page from before: posting did not ask for a second sign-in.
    EXPECT_EQ(system.opened.size(), 1u);
    ASSERT_EQ(service.posts().size(), 1u);
    // The whole set of fields is compared, so an extra or missing one fails the test as well as a
    // wrong value.
    EXPECT_EQ(
        service.posts()[0],
        (tools::Fields{
            {"message", "I have Completed the quiz"},
            {"name", "Download Lumavoc - Learn English/Malay/Chinese starting with the house"},
            {"caption", "Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd."},
            {"link", settings.appStoreLink},
            {"picture", settings.appIconImage}}));
    EXPECT_TRUE(system.alerts.empty());

    // The sign-in must have issued exactly one token. It is then looked for in everything the app
    // has shown, and last in the recorded sound events, since it must not leave memory by any of
    // these ways.
    const auto tokens = service.issuedTokens();
    ASSERT_EQ(tokens.size(), 1u);
    for (const auto& line : everythingShown()) {
        EXPECT_EQ(line.find(tokens[0]), std::string::npos) << line;
    }
    EXPECT_EQ(recorded.str().find(tokens[0]), std::string::npos);
}

TEST_F(NetApp, FailedPictureDownloadShowsTheAlertOverTheShareScreen) {
    // Only the picture's address is broken: nothing listens on port 1.
    services->settings.graphServiceAddress = "http://127.0.0.1:1";
    app->context().standardSceneChange(kPopupHost);
    advance(500);
    tapOn("Share to Facebook");
    passGate();
    // Reading with at() makes the test fail with an exception if no page was opened, instead of
    // reading past the end of the list.
    ASSERT_TRUE(answerSignInPage(system.opened.at(0), "continue"));
    ASSERT_TRUE(pump.until([&] { return !system.alerts.empty(); }));
    // The comparison covers the whole list, so the failure must raise this alert once and no
    // other.
    EXPECT_EQ(system.alerts,
              std::vector<std::string>{"Network Error: Download of profile picture failed, please "
                                       "check your network connection"});
    advance(500);
    // A lost picture does not undo the sign-in: the share screen stays up behind the alert.
    EXPECT_EQ(currentScene(), scene::kShareScreen);
}

}  // namespace
}  // namespace lv::test

#endif
