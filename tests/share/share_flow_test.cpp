// The sharing flow through the scenes, on "iPhone OS", with the scripted Facebook client and
// downloads answered by the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/services/file_names.h"
#include "scenes/common/scene_names.h"
#include "scenes/languages/shipped_languages.h"
#include "tests/share/popup_host.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// The two constants belong together. The id 42 in the record becomes the path segment of the
// picture address, and first name, last name and id joined give the file name AnaLim42.png that
// the tests look for. Change one and the others must follow.
const char* kPictureUrl = "https://graph.facebook.com/42/picture";
const char* kAnaLim = R"({"first_name":"Ana","last_name":"Lim","id":"42"})";

// Flattens output lines to short strings in their original order, so a test can compare events and
// console prints as one sequence. A graph event with path "me" becomes "graph:me" and a printed
// line becomes "console:" plus its text; a line with neither key is dropped.
std::vector<std::string> eventNames(const std::vector<Json>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        if (l.contains("event")) {
            std::string name = l["event"];
            if (name == "scene") name += ":" + l["name"].get<std::string>();
            if (name == "graph") name += ":" + l["path"].get<std::string>();
            out.push_back(name);
        } else if (l.contains("console")) {
            out.push_back("console:" + l["console"].get<std::string>());
        }
    }
    return out;
}

// Returns copies, so the result stays valid when the argument is the temporary list from
// takeNew().
std::vector<Json> ofEvent(const std::vector<Json>& lines, const std::string& name) {
    std::vector<Json> out;
    for (const auto& l : lines) {
        // Console lines have no "event" key; value() gives them an empty name, which matches none
        // of the names asked for, where indexing a const object by a missing key would be an
        // error.
        if (l.value("event", "") == name) out.push_back(l);
    }
    return out;
}

// The app on "iPhone OS" with a caller scene showing the quiz result's pop-up.
class ShareFlow : public ::testing::Test {
  protected:
    // The context is built from the app's services, so app has to be set first. The registered
    // factory captures this and the address of host: the pop-up's parameters are made when the
    // scene is created, and host then points at that newest instance.
    explicit ShareFlow(std::string platform = "iPhone OS")
        : app(std::make_unique<TestApp>(TestAppConfig{.platform = std::move(platform)})),
          ctx(std::make_unique<AppContext>(app->headless().services(), memory,
                                           shippedLanguages())) {
        registerPopupHost(
            scenes(), *ctx,
            [this] { return quizResultParams(&app->headless().services().console); }, &host);
    }

    // Looked up through app on each call, not stored, because one test replaces app and ctx in
    // mid-run and must then reach the new engine.
    SceneManager& scenes() { return app->headless().engine().scenes(); }
    UserData& profile() { return ctx->session.userData; }

    // Lets the scene change run out and then throws away its output, so that a test's first
    // takeNew() holds only what the test itself caused.
    void openHost() {
        ctx->standardSceneChange(kPopupHost);
        app->advance(500);
        app->takeNew();
    }
    // From the pop-up's share button to the share status screen, with the profile asked for.
    void signInFromPopup() {
        // Stops right after the login: the change to the share screen is still running and the
        // profile request is unanswered, so the next fb-respond answers that request. Tests that
        // need the settled screen advance by 500 themselves.
        openHost();
        app->tapOn("Share to Facebook");
        app->cmd("gate-solve");
        app->cmd("fb-login");
        app->takeNew();
    }
    // Bare names in no particular order, as directory_iterator promises none; compare counts or
    // single names, not the sequence.
    std::vector<std::string> tempFiles() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(app->tempDir())) {
            out.push_back(e.path().filename().string());
        }
        return out;
    }

    // The order of the members matters: they are destroyed in reverse, so ctx goes before the app
    // whose services it was built from.
    ProgressMemory memory;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<AppContext> ctx;
    PopupHost* host = nullptr;
};

// Walks the sign-in one step at a time: solving the gate sends exactly one sign-in request and
// leaves the pop-up showing, and only the login moves on to the share screen.
TEST_F(ShareFlow, SignInAsksForTheProfileThenOpensTheShareScreenWithTheCallersText) {
    openHost();
    app->tapOn("Share to Facebook");
    app->cmd("gate-solve");
    auto afterTap = app->takeNew();
    ASSERT_EQ(ofEvent(afterTap, "signin").size(), 1u);
    EXPECT_EQ(ofEvent(afterTap, "signin")[0]["appId"], "284519637402815");
    EXPECT_EQ(ofEvent(afterTap, "signin")[0]["permissions"], Json::array({"publish_stream"}));
    EXPECT_EQ(app->scene(), kPopupHost);
    EXPECT_EQ(host->popup.signIn().pendingAction(), PendingAction::GetInfo);

    app->cmd("fb-login");
    // The order is part of the check: the profile is requested first, then the caller's
    // beforeLeaving runs, and only then is the new scene created. A hook that ran after the change
    // would fail here.
    EXPECT_EQ(eventNames(app->takeNew()),
              (std::vector<std::string>{"graph:me", "console:beforeLeaving", "scene:mainScreen"}));
    const auto graph = app->events("graph");
    EXPECT_EQ(graph[0]["method"], "GET");
    // An empty object, not null; the two compare as different in JSON.
    EXPECT_EQ(graph[0]["fields"], Json::object());

    app->advance(500);
    auto d = app->dump();
    EXPECT_EQ(d["scene"], "mainScreen");
    // The pop-up's caller is still held behind the share screen, along with the menu.
    EXPECT_EQ(d["held"], Json::array({"menu", kPopupHost}));
    EXPECT_TRUE(app->find("I have Completed the quiz").has_value());
}

TEST_F(ShareFlow, CancelledSignInLeavesThePopupAndAllowsAnotherTry) {
    openHost();
    app->tapOn("Share to Facebook");
    app->cmd("gate-solve");
    app->cmd("fb-cancel");
    // Taking the lines here also empties the output, so the single sign-in counted at the end
    // belongs to the second try alone.
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "graph").empty());
    EXPECT_TRUE(ofEvent(lines, "scene").empty());
    EXPECT_EQ(app->scene(), kPopupHost);
    EXPECT_TRUE(app->find("SharePopup/pop_upbg.png").has_value());

    // The second try goes through the gate again; having solved it once is not remembered across
    // the cancelled sign-in.
    app->tapOn("Share to Facebook");
    app->cmd("gate-solve");
    EXPECT_EQ(ofEvent(app->takeNew(), "signin").size(), 1u);
}

TEST_F(ShareFlow, ProfileFillsTheSessionAndDownloadsThePicture) {
    signInFromPopup();
    app->cmd(std::string("fb-respond ") + kAnaLim);
    EXPECT_EQ(profile().firstName, "Ana");
    EXPECT_EQ(profile().lastName, "Lim");
    EXPECT_EQ(profile().id, "42");
    auto downloads = ofEvent(app->takeNew(), "download");
    ASSERT_EQ(downloads.size(), 1u);
    EXPECT_EQ(downloads[0]["url"], kPictureUrl);
    EXPECT_EQ(downloads[0]["file"], "AnaLim42.png");

    app->cmd("download-ok");
    EXPECT_TRUE(fs::exists(fs::path(app->tempDir()) / "AnaLim42.png"));
    EXPECT_TRUE(app->printed("Profile picture downloaded successfully"));
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "alert").empty());
    EXPECT_TRUE(ofEvent(lines, "scene").empty());  // the closing request keeps the screen
    app->advance(500);
    EXPECT_EQ(app->scene(), "mainScreen");
    EXPECT_TRUE(app->find("I have Completed the quiz").has_value());
}

TEST_F(ShareFlow, CachedPictureIsNotDownloadedAgain) {
    // The file must exist before the profile answer arrives, under the very name the download
    // would use. Its content is not an image, so a matching name is enough to count as cached.
    std::ofstream(fs::path(app->tempDir()) / "AnaLim42.png") << "picture";
    signInFromPopup();
    app->cmd(std::string("fb-respond ") + kAnaLim);
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "download").empty());
    EXPECT_TRUE(ofEvent(lines, "alert").empty());
    EXPECT_EQ(app->scene(), "mainScreen");
}

TEST_F(ShareFlow, FailedDownloadShowsOneAlertAndTheScreenKeepsItsText) {
    signInFromPopup();
    app->cmd(std::string("fb-respond ") + kAnaLim);
    app->cmd("download-fail");
    // Gives a second alert time to appear before the alerts are counted.
    app->advance(1000);
    auto alerts = ofEvent(app->takeNew(), "alert");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]["title"], "Network Error");
    EXPECT_EQ(alerts[0]["message"],
              "Download of profile picture failed, please check your network connection");
    EXPECT_EQ(alerts[0]["buttons"], Json::array({"OK"}));
    EXPECT_EQ(app->scene(), "mainScreen");
    EXPECT_TRUE(app->find("I have Completed the quiz").has_value());
    EXPECT_FALSE(app->printed("Profile picture downloaded successfully"));
}

TEST_F(ShareFlow, ProfileAnswersThatDoNotGiveAllThreeFieldsDownloadNothing) {
    // A row sets the session's profile before sign-in, or leaves it unset, and states the id
    // expected afterwards and whether a picture is then requested.
    struct Case {
        const char* name;
        std::optional<UserData> before;
        std::string response;
        std::optional<std::string> idAfter;
        bool downloads;
    };
    const UserData earlier{"Ana", "Lim", "42"};
    // An answer that is not a JSON object leaves the earlier profile alone, so its three fields
    // still lead to a download. An object replaces the profile even where it lacks fields: a
    // record without id turns the earlier "42" into no id, and nothing is downloaded. A numeric 42
    // is taken as the text "42", while null counts as absent.
    const Case cases[] = {
        {"not JSON, no earlier profile", std::nullopt, "<html>502 Bad Gateway</html>", std::nullopt,
         false},
        {"not JSON, earlier profile kept", earlier, "oops", "42", true},
        {"a JSON list is not a record", earlier, "[1,2,3]", "42", true},
        {"error record", earlier, R"({"error":{"message":"expired"}})", std::nullopt, false},
        {"record without id", earlier, R"({"first_name":"Ana","last_name":"Lim"})", std::nullopt,
         false},
        {"id as a number", std::nullopt, R"({"first_name":"Ana","last_name":"Lim","id":42})", "42",
         true},
        {"id of another type", std::nullopt, R"({"first_name":"Ana","last_name":"Lim","id":null})",
         std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new app and context, since a profile or picture left by the row before
        // would change the outcome. The new engine knows no pop-up host, so it is registered
        // again.
        app = std::make_unique<TestApp>(TestAppConfig{.platform = "iPhone OS"});
        ctx = std::make_unique<AppContext>(app->headless().services(), memory, shippedLanguages());
        registerPopupHost(
            scenes(), *ctx, [] { return quizResultParams(); }, &host);
        // Has to come before the sign-in, so that the answer meets an existing profile.
        if (c.before) profile() = *c.before;
        signInFromPopup();
        app->cmd("fb-respond " + c.response);
        auto lines = app->takeNew();
        EXPECT_EQ(profile().id, c.idAfter);
        auto downloads = ofEvent(lines, "download");
        EXPECT_EQ(downloads.size(), c.downloads ? 1u : 0u);
        // The count above is only an EXPECT and lets the test go on, so an empty list must be kept
        // from being indexed.
        if (c.downloads && !downloads.empty()) {
            EXPECT_EQ(downloads[0]["file"], "AnaLim42.png");
        }
        EXPECT_TRUE(ofEvent(lines, "alert").empty());
        app->advance(500);
        EXPECT_EQ(app->scene(), "mainScreen");
    }
}

TEST_F(ShareFlow, HostileProfileFieldsNeverLeaveTheTemporaryDirectory) {
    struct Case {
        std::string response;
        std::string file;
        std::string url;
    };
    const Case cases[] = {
        {R"({"first_name":"..","last_name":"/..","id":"../../etc/passwd"})",
         "___________etc_passwd.png", "https://graph.facebook.com/..%2F..%2Fetc%2Fpasswd/picture"},
        {R"({"first_name":"A/B","last_name":"C\\D","id":"1\u0000/x"})", "A_BC_D1__x.png",
         "https://graph.facebook.com/1%00%2Fx/picture"},
        {R"({"first_name":"","last_name":"","id":""})", ".png",
         "https://graph.facebook.com//picture"},
        {R"({"first_name":"Zoë","last_name":"李","id":"7?a=b#c"})", "Zo_____7_a_b_c.png",
         "https://graph.facebook.com/7%3Fa%3Db%23c/picture"},
    };
    // The directory above the temporary one, where an unchanged "../" path would begin to escape
    // to.
    const fs::path parent = fs::path(app->tempDir()).parent_path();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.response);
        signInFromPopup();
        app->cmd("fb-respond " + c.response);
        auto downloads = ofEvent(app->takeNew(), "download");
        ASSERT_EQ(downloads.size(), 1u);
        EXPECT_EQ(downloads[0]["file"], c.file);
        EXPECT_TRUE(isPlainFileName(downloads[0]["file"]));
        EXPECT_EQ(downloads[0]["url"], c.url);
        app->cmd("download-ok");
        EXPECT_TRUE(fs::exists(fs::path(app->tempDir()) / c.file));
        EXPECT_FALSE(fs::exists(parent / "etc"));
        // Returns to the menu so that the next row can open the pop-up and sign in afresh in the
        // same app.
        app->cmd("tap-on Menu");
        app->advance(500);
    }
    for (const auto& name : tempFiles()) EXPECT_TRUE(isPlainFileName(name)) << name;
    // The four expected names differ, so one file per row means that no picture overwrote another
    // and nothing extra was written.
    EXPECT_EQ(tempFiles().size(), std::size(cases));
}

TEST_F(ShareFlow, LateProfileStepAfterTheUserWentBackToTheMenuStaysInTheMenu) {
    signInFromPopup();
    app->cmd(std::string("fb-respond ") + kAnaLim);  // the download is now pending
    app->advance(500);
    app->tapOn("Menu");
    app->advance(500);
    app->takeNew();
    // The download finishes when its screen has already been left. Its completion still runs, as
    // the printed line shows, but it must not bring the share screen back.
    app->cmd("download-ok");
    app->advance(1000);
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "scene").empty());
    EXPECT_EQ(app->scene(), "menu");
    EXPECT_TRUE(app->printed("Profile picture downloaded successfully"));
}

TEST_F(ShareFlow, ProfileAnswerArrivingDuringTheFadeKeepsTheScreen) {
    signInFromPopup();
    // The answer and the finished download land 100 into the change; the 400 below completes the
    // 500 that the other tests allow for it.
    app->advance(100);
    app->cmd(std::string("fb-respond ") + kAnaLim);
    app->cmd("download-ok");
    EXPECT_TRUE(ofEvent(app->takeNew(), "scene").empty());
    app->advance(400);
    EXPECT_EQ(app->scene(), "mainScreen");
    EXPECT_TRUE(app->find("I have Completed the quiz").has_value());
}

TEST_F(ShareFlow, RepeatedLoginRepeatsTheSignInStepWithoutRebuildingTheScreen) {
    signInFromPopup();
    // The first profile request is still unanswered. Another login sends one more request, but
    // finds the share screen already there and creates no scene.
    app->cmd("fb-login");
    auto lines = app->takeNew();
    EXPECT_EQ(ofEvent(lines, "graph").size(), 1u);
    EXPECT_TRUE(ofEvent(lines, "scene").empty());
    app->advance(500);
    EXPECT_TRUE(app->find("I have Completed the quiz").has_value());
}

TEST_F(ShareFlow, PostTappedBeforeTheProfileAnswerTakesThatAnswerAndEndsTheVisit) {
    signInFromPopup();
    app->advance(500);
    // Tapping Post puts the screen's own listener in place of the one waiting for the profile. The
    // profile record then arrives there and is handled like the answer to a post: the menu opens,
    // no picture is requested and the session's id stays unset.
    app->tapOn("postButton");
    app->cmd(std::string("fb-respond ") + kAnaLim);  // reaches the screen's listener
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "download").empty());
    EXPECT_EQ(ofEvent(lines, "scene").size(), 1u);
    EXPECT_EQ(ofEvent(lines, "scene")[0]["name"], "menu");
    EXPECT_FALSE(profile().id);
}

// The share status screen reached as the menu's Facebook button reaches it.
class ShareScreen : public ShareFlow {
  protected:
    // The trailing space is part of the text; the posted message is compared with it exactly.
    static constexpr const char* kMenuText = "I like this application, check this out! ";
    void openFromMenu() {
        // A visit can leave the screen held after the user goes back to the menu. Removing it
        // first makes each opening build a new screen with this text, which the loop over several
        // responses relies on.
        scenes().removeOne(scene::kShareScreen);
        ctx->goToShareScreen(kMenuText);
        app->advance(500);
        app->takeNew();
    }
};

TEST_F(ShareScreen, ShowsTheTextAndPostsExactlyTheFiveFields) {
    openFromMenu();
    EXPECT_TRUE(app->find(kMenuText).has_value());
    EXPECT_TRUE(app->find("Share status").has_value());
    EXPECT_TRUE(app->find("menuButton").has_value());
    app->tapOn("postButton");
    auto signin = ofEvent(app->takeNew(), "signin");
    ASSERT_EQ(signin.size(), 1u);
    EXPECT_EQ(signin[0]["permissions"], Json::array({"publish_stream"}));
    // Asking for the sign-in does not leave the screen; the post goes out only after the login.
    EXPECT_EQ(app->scene(), "mainScreen");

    app->cmd("fb-login");
    auto graph = ofEvent(app->takeNew(), "graph");
    ASSERT_EQ(graph.size(), 1u);
    EXPECT_EQ(graph[0]["path"], "me/feed");
    EXPECT_EQ(graph[0]["method"], "POST");
    // Compares the whole object, so an extra field fails the test just as a missing or altered one
    // does.
    EXPECT_EQ(
        graph[0]["fields"],
        (Json{{"message", "I like this application, check this out! "},
              {"name", "Download Lumavoc - Learn English/Malay/Chinese starting with the house"},
              {"caption", "Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd."},
              {"link", "https://apps.apple.com/app/lumavoc/id6470213958"},
              {"picture", "https://www.quorvix.com/apps/lumavoc/icon-512.png"}}));
}

// Neither the doubled tap nor the doubled login may publish the status twice: while the first post
// awaits its answer, a further login sends nothing.
TEST_F(ShareScreen, SecondLoginWhileThePostIsUnansweredSendsNoSecondPost) {
    openFromMenu();
    app->tapOn("postButton");
    app->tapOn("postButton");
    app->cmd("fb-login");
    app->cmd("fb-login");
    EXPECT_EQ(ofEvent(app->takeNew(), "graph").size(), 1u);
}

TEST_F(ShareScreen, AnyResponseReturnsToTheMenu) {
    // An accepted post, an error record and an empty body all end the visit in the same way; the
    // screen does not tell them apart.
    for (const char* response : {R"({"id":"42_1"})", R"({"error":{"message":"denied"}})", ""}) {
        SCOPED_TRACE(response);
        openFromMenu();
        app->tapOn("postButton");
        app->cmd("fb-login");
        app->cmd(std::string("fb-respond ") + response);
        auto scenesCreated = ofEvent(app->takeNew(), "scene");
        ASSERT_EQ(scenesCreated.size(), 1u);
        EXPECT_EQ(scenesCreated[0]["name"], "menu");
        app->advance(500);
        EXPECT_EQ(app->scene(), "menu");
    }
}

TEST_F(ShareScreen, CancelledSignInKeepsTheScreenAndALaterTapSignsInAgain) {
    openFromMenu();
    app->tapOn("postButton");
    app->cmd("fb-cancel");
    EXPECT_TRUE(ofEvent(app->takeNew(), "graph").empty());
    EXPECT_EQ(app->scene(), "mainScreen");
    app->tapOn("postButton");
    app->cmd("fb-login");
    // Exactly one post shows that the cancelled attempt left nothing behind for this login to send
    // as well.
    EXPECT_EQ(ofEvent(app->takeNew(), "graph").size(), 1u);
}

TEST_F(ShareScreen, LateEventsAfterLeavingWithMenuLeaveTheUserWhereTheyAre) {
    openFromMenu();
    app->tapOn("postButton");
    app->cmd("fb-login");
    app->tapOn("menuButton");
    app->advance(500);
    // A precondition for the rest: the left screen is still held, so the late answer and login
    // below can still reach a living object. They must neither change the scene nor send a
    // request.
    ASSERT_EQ(app->dump()["held"], Json::array({"mainScreen"}));
    app->takeNew();
    app->cmd(R"(fb-respond {"id":"42_1"})");
    app->cmd("fb-login");
    app->advance(1000);
    auto lines = app->takeNew();
    EXPECT_TRUE(ofEvent(lines, "scene").empty());
    EXPECT_TRUE(ofEvent(lines, "graph").empty());
    EXPECT_EQ(app->scene(), "menu");
}

TEST_F(ShareScreen, WithoutSharingTextShowsAnEmptyStatus) {
    // Goes to the scene directly instead of through goToShareScreen, so no sharing text has been
    // set for it.
    scenes().goTo(scene::kShareScreen, Transition::fade(500));
    app->advance(500);
    EXPECT_EQ(app->scene(), "mainScreen");
    EXPECT_TRUE(app->find("").has_value());
    EXPECT_TRUE(app->find("postButton").has_value());
}

TEST_F(ShareScreen, MenuButtonIsTheStandardSceneChange) {
    openFromMenu();
    app->tapOn("menuButton");
    // The scene is created at the tap itself, before time advances. Comparing the whole list also
    // shows that leaving causes no graph request and prints nothing.
    EXPECT_EQ(eventNames(app->takeNew()), std::vector<std::string>{"scene:menu"});
    app->advance(500);
    EXPECT_EQ(app->scene(), "menu");
}

}  // namespace
}  // namespace lv::test
