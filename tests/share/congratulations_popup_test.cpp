/*
 * Checks the congratulations popup through a headless app, by reading the dumped screen elements
 * and tapping on them. Each test starts the app under a platform name, which decides whether the
 * wide button shares, closes or is absent. A host scene opens the popup and counts the taps that
 * reach its own buttons, which shows what the panel holds back. The tests also follow the popup's
 * life: once per visit to the host, gone when the host is left, and back on the next visit.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "scenes/languages/shipped_languages.h"
#include "tests/share/popup_host.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

const CongratulationsParams kGarden{
    .messageLines = {"You have unlocked all", "the scenes in Ostrelle"},
    .closeLabel = "Close this",
    .sharingText = "I have unlocked all the scenes in Ostrelle"};

class Popup : public ::testing::Test {
  protected:
    // Can be called repeatedly in one test, each time with a new app and context but the same
    // memory. The host scene must be registered before the change to it; the 500 ms let that
    // change finish, and takeNew() discards the output so far, so that later reads hold just what
    // the test caused.
    void start(const std::string& platform, CongratulationsParams params = kGarden) {
        app = std::make_unique<TestApp>(TestAppConfig{.platform = platform});
        ctx = std::make_unique<AppContext>(app->headless().services(), memory, shippedLanguages());
        registerPopupHost(
            app->headless().engine().scenes(), *ctx, [params] { return params; }, &host);
        ctx->standardSceneChange(kPopupHost);
        app->advance(500);
        app->takeNew();
    }
    // Relies on the dump listing elements from back to front: everything from the panel onwards is
    // taken as the popup's. The result is empty when no panel is on screen.
    std::vector<Json> popupElements() {
        std::vector<Json> out;
        bool inPopup = false;
        // Kept in a local because the loop below refers to elements inside it.
        const Json d = app->dump();
        for (const auto& e : d["elements"]) {
            // Stays true once the panel has been met, so the elements after it are collected too.
            inPopup |= e.value("id", "") == "popupPanel";
            if (inPopup) out.push_back(e);
        }
        return out;
    }

    ProgressMemory memory;
    std::unique_ptr<TestApp> app;
    std::unique_ptr<AppContext> ctx;
    PopupHost* host = nullptr;
};

TEST_F(Popup, ElementsInOrderFromBackToFront) {
    start("iPhone OS");
    auto e = popupElements();
    ASSERT_EQ(e.size(), 6u);
    const Json expected[] = {
        {{"image", "SharePopup/pop_upbg.png"}, {"x", 512}, {"y", 384}, {"w", 520}, {"h", 380}},
        {{"image", "SharePopup/close_button.png"}, {"w", 50}},
        {{"image", "SharePopup/congratulations.png"}, {"w", 380}, {"h", 95}},
        {{"text", "You have unlocked all"}},
        {{"text", "the scenes in Ostrelle"}},
    };
    // Compares just the fields listed for each element; the sixth element, the wide button, is
    // checked separately further down.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        for (const auto& [field, value] : expected[i].items()) {
            EXPECT_EQ(e[i][field], value) << "element " << i << ", " << field;
        }
    }
    EXPECT_FALSE(e[1].contains("label"));
    // At the panel's upper right corner: within its right and top edges, near them.
    EXPECT_GT(e[1]["x"].get<double>(), 772 - 50);
    // The panel is centred on (512, 384) and measures 520 by 380, so its right edge is at 512 +
    // 260 = 772 and its top at 384 - 190 = 194.
    EXPECT_LT(e[1]["y"].get<double>(), 194 + 50);
    for (int i : {3, 4}) {
        EXPECT_EQ(e[i]["size"], 20);
        EXPECT_EQ(e[i]["x"], 512);
        EXPECT_GT(e[i]["y"].get<double>(), e[2]["y"].get<double>());
    }
    EXPECT_GT(e[4]["y"].get<double>(), e[3]["y"].get<double>());
    EXPECT_EQ(e[5]["image"], "SharePopup/shareFacebook.png");
    EXPECT_EQ(e[5]["label"], "Share to Facebook");
    EXPECT_EQ(e[5]["size"], 18);
    EXPECT_EQ(e[5]["w"], 260);
    EXPECT_EQ(e[5]["h"], 70);
    EXPECT_TRUE(host->popup.popupShown());
}

// A case without a label expects no wide button, which leaves five popup elements instead of six.
// "iphone os" is such a case: the platform name is matched with regard to capitals.
TEST_F(Popup, WideButtonByPlatform) {
    struct Case {
        const char* platform;
        std::optional<std::string> label;
        bool closes;
    };
    const Case cases[] = {{"iPhone OS", "Share to Facebook", false},
                          {"Mac OS X", "Close this", true},
                          {"Win", "Close this", true},
                          {"Android", "Close this", true},
                          {"Linux", std::nullopt, false},
                          {"iphone os", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        start(c.platform);
        auto wide = app->findAll("SharePopup/shareFacebook.png");
        ASSERT_EQ(wide.size(), c.label ? 1u : 0u);
        if (!c.label) {
            EXPECT_EQ(popupElements().size(), 5u);
            continue;
        }
        EXPECT_EQ(wide[0]["label"], *c.label);
        app->tapOn("SharePopup/shareFacebook.png");
        // Sharing goes through the parental gate; closing needs none.
        if (!c.closes) app->cmd("gate-solve");
        auto lines = app->takeNew();
        // Sharing must raise a sign-in event and leave the popup up; closing must do the reverse.
        bool signedIn = false;
        for (const auto& l : lines) signedIn |= l.value("event", "") == "signin";
        EXPECT_EQ(signedIn, !c.closes);
        EXPECT_EQ(popupElements().empty(), c.closes);
    }
}

// popupShown() stays true after closing, and that is what makes a further call do nothing during
// the same visit. Coming back from the menu shows the popup again.
TEST_F(Popup, ShownOncePerVisitAndAgainOnTheNextVisit) {
    start("Win");
    host->popup.showCongratulationsPopup(kGarden);
    EXPECT_EQ(app->findAll("SharePopup/pop_upbg.png").size(), 1u);
    app->tapOn("SharePopup/close_button.png");
    EXPECT_TRUE(popupElements().empty());
    EXPECT_TRUE(host->popup.popupShown());
    host->popup.showCongratulationsPopup(kGarden);
    EXPECT_TRUE(popupElements().empty());

    ctx->standardSceneChange("menu");
    app->advance(500);
    ctx->standardSceneChange(kPopupHost);
    app->advance(500);
    EXPECT_EQ(app->findAll("SharePopup/pop_upbg.png").size(), 1u);
}

// Linux has no wide button, so the panel and its close button are what can take a touch. The panel
// spans x 252 to 772 and y 194 to 574: (400, 300) lies inside it and (100, 700) outside. After
// closing, the same tap at (400, 300) reaches the host.
TEST_F(Popup, PanelTakesTouchesButTheSceneOutsideItStillWorks) {
    start("Linux");
    app->tap(400, 300);  // the host's button under the panel
    EXPECT_EQ(host->underPanelTaps, 0);
    app->tap(100, 700);  // outside the panel
    EXPECT_EQ(host->outsideTaps, 1);
    app->tapOn("SharePopup/close_button.png");
    app->tap(400, 300);
    EXPECT_EQ(host->underPanelTaps, 1);
}

TEST_F(Popup, LeavingTheCallerTakesThePopupAway) {
    start("Android");
    ctx->standardSceneChange("menu");
    app->advance(500);
    EXPECT_FALSE(app->find("SharePopup/pop_upbg.png").has_value());
}

}  // namespace
}  // namespace lv::test
