/*
 * Plays the Facebook sharing flow from end to end: a script of taps, waits and scripted answers
 * drives the app, and the tests check the printed events, the scene dumps and the files left
 * behind. The fixture fills the store first, and the shared script prefixes carry a run to the
 * finished Garden's pop-up or on through a sign-in, so a test adds only its own steps. Time is the
 * script's virtual clock, so event times can be compared exactly.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "tests/e2e/e2e_support.h"

namespace lv::test::e2e {
namespace {

namespace fs = std::filesystem;

class ShareE2E : public E2E {
  protected:
    void SetUp() override {
        store({{"Living Hall", "6"}, {"Bedroom", "6"}, {"Bathroom", "6"}, {"Kitchen", "6"}});
    }
    // The platform matters: of the platforms the menu tests try, only "iPhone OS" has the Facebook
    // button on the menu.
    AppRun share(const std::string& script) { return run(script, "iPhone OS"); }
};

// The Garden finished, its pop-up up, on "iPhone OS".
const std::string kGardenPopUp =
    "tap-on Garden\nwait 3000\n" + tapObjects("Garden", {1, 2, 3, 4, 6}, 0);
// Built from kGardenPopUp during static initialisation, so it has to stay below it. The clock
// stands at 3000 ms when fb-login answers and at 3600 ms when this prefix ends.
const std::string kSignedInFromGarden =
    kGardenPopUp + "tap-on Share to Facebook\ngate-solve\nfb-login\nwait 600\n";

const char* kMenuText = "I like this application, check this out! ";
const char* kGardenText = "I have unlocked all the scenes in Ostrelle";

// Paths are relative to dir and include folders as well as files, so two listings can be
// subtracted by name.
std::set<std::string> listing(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
        names.insert(fs::relative(e.path(), dir).string());
    }
    return names;
}

// A cancelled sign-in sends no request and leaves the pop-up's button in place. The second script
// cancels and then signs in within one run, so a cancel must not block the next attempt.
TEST_F(ShareE2E, CancelledSignInLeavesThePopUp) {
    auto r =
        share(kGardenPopUp + "tap-on Share to Facebook\ngate-solve\nfb-cancel\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "Garden");
    EXPECT_TRUE(shows(r.lastDump(), "Share to Facebook"));
    EXPECT_TRUE(r.events("graph").empty());
    ASSERT_EQ(r.events("signin").size(), 1u);
    EXPECT_EQ(r.events("signin")[0]["permissions"], Json::parse(R"(["publish_stream"])"));
    // And the user can try again.
    auto again = share(kGardenPopUp +
                       "tap-on Share to Facebook\ngate-solve\nfb-cancel\ntap-on Share to "
                       "Facebook\ngate-solve\nfb-login\n"
                       "wait 600\ndump\n");
    EXPECT_EQ(again.lastDump()["scene"], "mainScreen");
    EXPECT_TRUE(shows(again.lastDump(), kGardenText));
}

TEST_F(ShareE2E, SignInFromTheGardenHidesTheBannerAndKeepsTheGardenHeld) {
    auto r = share(kSignedInFromGarden + "dump\n");
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    EXPECT_EQ(r.lastDump()["held"], Json::parse(R"(["menu","Garden"])"));
    ASSERT_EQ(r.events("graph").size(), 1u);
    // The time is 3000 because only the wait after entering the Garden has moved the clock; the
    // gate and the sign-in take none.
    EXPECT_EQ(r.events("graph")[0], Json::parse(R"({"t":3000,"event":"graph","path":"me",
                                                   "method":"GET","fields":{}})"));
    const auto banners = r.events("banner");
    ASSERT_FALSE(banners.empty());
    EXPECT_EQ(banners.back()["action"], "hide");
}

// Both sign-ins are answered before any reply to the post. The first login sends the request; the
// second comes while it is still waiting and must not send another. With no fb-respond the screen
// stays open.
TEST_F(ShareE2E, SecondLoginWhileAPostIsUnansweredSendsNoSecondPost) {
    auto r = share(
        "tap-on facebookButton\ngate-solve\nwait 600\ntap-on Post\ntap-on Post\nfb-login\n"
        "fb-login\nwait 100\ndump\n");
    // fb-login with no sign-in waiting is a script error giving status 2, so zero also shows that
    // both sign-ins were open.
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.events("signin").size(), 2u) << "each tap on Post signs in";
    EXPECT_EQ(r.events("graph").size(), 1u);
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
}

TEST_F(ShareE2E, FeedPostCarriesExactlyTheFiveFieldsAndTheTrailingBlank) {
    auto r = share(
        "tap-on facebookButton\ngate-solve\nwait 600\ndump\ntap-on Post\nfb-login\n"
        "fb-respond {\"id\":\"1_2\"}\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_TRUE(shows(r.dumps().at(0), kMenuText));
    ASSERT_EQ(r.events("graph").size(), 1u);
    const auto post = r.events("graph")[0];
    EXPECT_EQ(post["path"], "me/feed");
    EXPECT_EQ(post["method"], "POST");
    const auto& fields = post["fields"];
    // The count and the five names checked below together rule out any further field; link and
    // picture are checked for presence only.
    EXPECT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields["message"], kMenuText);
    EXPECT_EQ(fields["name"],
              "Download Lumavoc - Learn English/Malay/Chinese starting with the house");
    EXPECT_EQ(fields["caption"], "Lumavoc - Ostrelle App by Tarvenn Sdn. Bhd.");
    EXPECT_TRUE(fields.contains("link"));
    EXPECT_TRUE(fields.contains("picture"));
    EXPECT_EQ(r.lastDump()["scene"], "menu");
}

TEST_F(ShareE2E, FailedDownloadShowsOneAlertAndTheScreenKeepsItsText) {
    auto r = share(kSignedInFromGarden +
                   "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                   "download-fail\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    ASSERT_EQ(r.events("download").size(), 1u);
    // The name joins first name, last name and id: Ana, Lim and 42 give AnaLim42.png.
    EXPECT_EQ(r.events("download")[0]["file"], "AnaLim42.png");
    const auto url = r.events("download")[0]["url"].get<std::string>();
    EXPECT_EQ(url.substr(url.size() - std::string("/42/picture").size()), "/42/picture");
    ASSERT_EQ(r.events("alert").size(), 1u);
    // 3600 is the 3000 ms in the Garden plus the 600 ms after sign-in; the profile answer and
    // download-fail add nothing.
    EXPECT_EQ(r.events("alert")[0],
              Json::parse(R"({"t":3600,"event":"alert","title":"Network Error",
              "message":"Download of profile picture failed, please check your network connection",
              "buttons":["OK"]})"));
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    EXPECT_TRUE(shows(r.lastDump(), kGardenText));
    EXPECT_FALSE(r.printed("Profile picture downloaded successfully"));
}

TEST_F(ShareE2E, SuccessfulDownloadIsCachedForTheNextFlow) {
    auto r = share(kSignedInFromGarden +
                   "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                   "download-ok\nwait 100\ndump\n");
    EXPECT_TRUE(r.printed("Profile picture downloaded successfully"));
    EXPECT_TRUE(fs::exists(temp.path() + "/AnaLim42.png"));
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    // The second run finds the picture the first one saved in the fixture's temporary folder. Its
    // script has no download-ok because no download may start.
    auto second = share(kSignedInFromGarden +
                        "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                        "wait 100\ndump\n");
    EXPECT_TRUE(second.events("download").empty());
    EXPECT_TRUE(second.events("alert").empty());
    EXPECT_EQ(second.lastDump()["scene"], "mainScreen");
}

// A temporary folder reached by a link (planted by someone else, say) is not used: one line
// says so, and sharing goes on without the picture, which nothing tries to download.
TEST_F(ShareE2E, ATemporaryFolderThatIsALinkIsRefusedAndSharingGoesOn) {
    TempDir sandbox;
    const std::string elsewhere = sandbox.path() + "/elsewhere";
    fs::create_directory(elsewhere);
    const std::string link = sandbox.path() + "/tmp";
    // The link leads to a real, empty folder, so the refusal is due to the link and not to a
    // missing target.
    fs::create_directory_symlink(elsewhere, link);
    auto r = run(kSignedInFromGarden +
                     "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                     "wait 600\ndump\n",
                 "iPhone OS", "--temp-dir '" + link + "'");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.countPrinted(link + ": not used for temporary files (it is a link); the profile "
                                    "picture is not kept this run"),
              1);
    EXPECT_TRUE(r.events("download").empty());
    EXPECT_TRUE(r.events("alert").empty());
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    EXPECT_TRUE(shows(r.lastDump(), kGardenText));
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(ShareE2E, NonJsonProfileWithNoEarlierProfileDownloadsNothing) {
    auto r = share(kSignedInFromGarden + "fb-respond <html>oops</html>\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_TRUE(r.events("download").empty());
    EXPECT_TRUE(r.events("alert").empty());
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    EXPECT_TRUE(shows(r.lastDump(), kGardenText));
}

TEST_F(ShareE2E, ProfileFieldsNeverWriteOutsideTheTemporaryDirectory) {
    // These try climbing with dots, an absolute path, slashes inside a name and zero characters.
    // In a raw string the zero stays an escape until the JSON is parsed, so the script text itself
    // holds none.
    const char* profiles[] = {
        R"({"first_name":"../../","last_name":"..","id":"evil"})",
        R"({"first_name":"/etc/","last_name":"passwd","id":"1"})",
        R"({"first_name":"A\u0000b","last_name":"L/m","id":"4\u00002"})",
        R"({"first_name":"..","last_name":"","id":"/"})",
    };
    for (const char* profile : profiles) {
        TempDir sandbox;  // the temp dir lives inside it, so a climb out would show there
        const std::string tmp = sandbox.path() + "/tmp";
        fs::create_directory(tmp);
        const auto before = listing(sandbox.path());
        auto r = run(kSignedInFromGarden + "fb-respond " + profile + "\ndownload-ok\nwait 100\n",
                     "iPhone OS", "--temp-dir '" + tmp + "'");
        // download-ok with nothing to finish is a script error, so status 0 proves that the
        // profile did start a download whose name can be checked.
        ASSERT_EQ(r.status(), 0) << profile << r.raw();
        for (const auto& d : r.events("download")) {
            const std::string file = d["file"];
            EXPECT_EQ(file.find('/'), std::string::npos) << profile;
            EXPECT_EQ(file.find('\0'), std::string::npos) << profile;
            EXPECT_NE(file, "..") << profile;
            EXPECT_NE(file, ".") << profile;
        }
        auto after = listing(sandbox.path());
        // What remains is what this run wrote, and it must lie directly in tmp: tmp/x.png passes,
        // while tmp/a/x.png has the parent tmp/a and fails.
        for (const auto& name : before) after.erase(name);
        for (const auto& name : after) {
            EXPECT_EQ(name.rfind("tmp/", 0), 0u) << profile << ": wrote " << name;
            EXPECT_EQ(fs::path(name).parent_path(), "tmp") << profile << ": wrote " << name;
        }
    }
}

// The script passes through both sign-ins, the profile, the download and the post, so the output
// of each of them is searched.
TEST_F(ShareE2E, NoOutputLineCarriesAnAccessToken) {
    auto r = share(kSignedInFromGarden +
                   "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                   "download-ok\ntap-on Post\nfb-login\nfb-respond {\"id\":\"9\"}\nwait 600\n");
    EXPECT_EQ(r.raw().find("access_token"), std::string::npos);
    EXPECT_EQ(r.raw().find("token"), std::string::npos);
}

TEST_F(ShareE2E, MenuFacebookButtonAlwaysBuildsTheScreenWithTheMenuText) {
    auto r = share(kSignedInFromGarden +
                   "tap-on Menu\nwait 600\ntap-on facebookButton\ngate-solve\n"
                   "wait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "mainScreen");
    EXPECT_TRUE(shows(r.lastDump(), kMenuText));
    EXPECT_FALSE(shows(r.lastDump(), kGardenText));
    // No click sound for the Facebook button: the last sound is the quiz card's lock opening,
    // which the finished Garden unlocked.
    EXPECT_EQ(r.events("sound").back()["file"], "Sound/unlock.mp3");
}

// The profile request goes out at sign-in and is answered after the user has left for the menu.
// Status 0 shows the late answer still had a request to meet, but it may not change the scene.
TEST_F(ShareE2E, LateProfileResponseAfterMenuKeepsTheUserWhereHeIs) {
    auto r = share(kSignedInFromGarden +
                   "tap-on Menu\nwait 600\n"
                   "fb-respond {\"first_name\":\"Ana\",\"last_name\":\"Lim\",\"id\":\"42\"}\n"
                   "wait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    EXPECT_TRUE(r.events("alert").empty());
}

TEST_F(ShareE2E, QuizResultPopUpSharesTheQuizText) {
    // The quiz card opens only when the Garden is finished, which the fixture's store leaves out.
    store({{"Living Hall", "6"},
           {"Bedroom", "6"},
           {"Bathroom", "6"},
           {"Kitchen", "6"},
           {"Garden", "6"}});
    std::string script = "tap-on Quiz\nwait 1000\n";
    // Four answers of 2500 ms, after 1000 ms of entry and before 2000 ms more, put the share tap
    // at 13000 ms.
    for (int q = 0; q < 4; ++q) script += "tap-on firstAnswerButton\nwait 2500\n";
    script +=
        "wait 2000\ntap-on Share to Facebook\ngate-solve\nfb-cancel\ndump\n"
        "tap-on Share to Facebook\ngate-solve\nfb-login\nwait 600\ndump\n";
    auto r = share(script);
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "quizResult");
    EXPECT_TRUE(shows(dumps[0], "Share to Facebook"));
    EXPECT_EQ(dumps[1]["scene"], "mainScreen");
    EXPECT_TRUE(shows(dumps[1], "I have Completed the quiz"));
    EXPECT_EQ(dumps[1]["held"], Json::parse(R"(["quizResult"])"));
}

}  // namespace
}  // namespace lv::test::e2e
