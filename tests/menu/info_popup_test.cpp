/*
 * Runs the app to its menu and checks the info pop-up: what it draws, which page its link opens on
 * each platform, and how it shares touches with the menu around and beneath it. Each test starts a
 * TestApp on a prepared store and a temporary settings file, sends taps and commands, and then
 * reads the outcome from the dumped elements, the current scene and the recorded events.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/menu/menu_support.h"

namespace lv::test {
namespace {

// A settings file with addresses and names of its own, so the pop-up is seen to use them.
class SettingsFile {
  public:
    SettingsFile() {
        // path() can be used here because dir is constructed before the constructor body runs. The
        // stream is a temporary, so the file is written and closed by the end of this statement,
        // before an app reads it.
        std::ofstream(path()) << R"({"otherAppsWebsite": "https://example.test/apps",
            "otherAppsAppStore": "https://example.test/store",
            "otherAppsPlayStore": "https://example.test/play",
            "credits": "Ana Lee, Bo Tan"})";
    }
    std::string path() const { return dir.path() + "/settings.json"; }

  private:
    TempDir dir;
};

// Not a first run, so that no tutorial lies over the menu.
class InfoPopupTest : public ::testing::Test {
  protected:
    // The app is given the store and settings as paths, so it relies on these fixture members
    // staying alive; each test keeps it in a local variable, which goes first.
    TestApp start(const std::string& platform) {
        return TestApp(
            {.platform = platform, .dataDir = store.dir.path(), .settings = settings.path()});
    }
    PreparedStore store{seededRows({{"Living Hall", "6"}})};
    SettingsFile settings;
};

TEST_F(InfoPopupTest, ShowsItsSixElementsAndTheGrownUpsButtonOnTopAndCloseRemovesThemAtOnce) {
    auto app = start("iPhone OS");
    // Counted before opening, since the pop-up's elements come after the menu's in the dump: this
    // number is both the index of the first one and the count to return to after closing.
    const auto before = app.dump()["elements"].size();
    app.tapOn("infoButton");
    auto elements = app.dump()["elements"];
    // The six elements listed below plus the parent button, which is checked separately.
    ASSERT_EQ(elements.size(), before + 7);
    const std::size_t first = before;

    // In drawing order, each with the fields that fix what it is and where.
    const Json expected[] = {
        {{"image", "Menu/pop_up.png"}, {"x", 512}, {"y", 384}, {"w", 477.33}, {"h", 333.33}},
        {{"id", "closeButton"}, {"image", "Menu/close_button.png"}, {"x", 716.8}, {"y", 249.6}},
        {{"image", "quorvixLogo.png"}, {"x", 512}, {"y", 268.8}, {"w", 278.57}, {"h", 71.43}},
        {{"text", "Version: 1.0"}, {"size", 18}, {"x", 512}, {"y", 430.08}},
        {{"text", "Ana Lee, Bo Tan"},
         {"size", 20},
         {"x", 532.48},
         {"y", 372.48},
         {"w", 175},
         {"h", 100}},
        {{"id", "otherButton"},
         {"image", "Menu/otherapps.png"},
         {"label", "Other apps by Quorvix"},
         {"size", 18},
         {"color", {155, 78, 36, 255}},
         {"x", 512},
         {"y", 499.2},
         {"w", 296.75},
         {"h", 100}},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // Compares just the listed fields, so an element may carry others without failing.
        for (const auto& [field, value] : expected[i].items()) {
            EXPECT_EQ(elements[first + i][field], value) << "element " << i << ", " << field;
        }
    }
    const auto& panel = elements[first];
    EXPECT_FALSE(elements[first + 1].contains("label"));
    const auto& credits = elements[first + 4];

    // The way to the parent area: small, inside the panel, clear of the credits.
    const auto& parent = elements[first + 6];
    EXPECT_EQ(parent["id"], "parentButton");
    EXPECT_EQ(parent["label"], "For grown-ups");
    // Positions are centres, so half the width gives an edge. The button's right edge must stay
    // left of the credits, which begin at 532.48 - 87.5 = 444.98.
    EXPECT_LT(parent["x"].get<double>() + parent["w"].get<double>() / 2,
              credits["x"].get<double>() - credits["w"].get<double>() / 2);
    // Its left edge must lie right of the panel's, at about 512 - 238.67 = 273.33.
    EXPECT_GT(parent["x"].get<double>() - parent["w"].get<double>() / 2,
              panel["x"].get<double>() - panel["w"].get<double>() / 2);
    // Fully opaque straight after the tap: the pop-up appears without a fade.
    for (std::size_t i = first; i < elements.size(); ++i) EXPECT_EQ(elements[i]["alpha"], 1);

    app.cmd("down 512 499.2");
    // While pressed, the image changes but the label keeps its colour.
    EXPECT_EQ((*app.find("otherButton"))["color"], Json::array({155, 78, 36, 255}));
    EXPECT_EQ((*app.find("otherButton"))["image"], "Menu/otherapps_click.png");
    app.cmd("up 512 499.2");
    app.tapOn("gateClose");  // the release has put up the parental gate

    app.tapOn("closeButton");
    // Back to the menu's own count, so neither the pop-up nor the gate has left an element behind.
    EXPECT_EQ(app.dump()["elements"].size(), before);
    EXPECT_FALSE(app.find("Menu/pop_up.png"));
}

struct OtherAppsCase {
    const char* platform;
    const char* url;  // empty: nothing is opened
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const OtherAppsCase& c, std::ostream* out) {
    *out << '"' << c.platform << '"';
}

class OtherApps : public InfoPopupTest, public ::testing::WithParamInterface<OtherAppsCase> {};

TEST_P(OtherApps, OpensThePageOfThePlatformAndStaysOpen) {
    auto app = start(GetParam().platform);
    app.tapOn("infoButton");
    app.tapOn("otherButton");
    // Where there is a page, the parental gate stands in front of it.
    if (*GetParam().url) app.cmd("gate-solve");
    auto urls = app.events("url");
    if (*GetParam().url) {
        ASSERT_EQ(urls.size(), 1u);
        // The address must be the one from the temporary settings file.
        EXPECT_EQ(urls[0]["url"], GetParam().url);
    } else {
        EXPECT_TRUE(urls.empty());
        EXPECT_FALSE(app.find("parentGate")) << "no page: nothing to guard";
    }
    // Holds for both branches: opening a page, or having none, leaves the pop-up in place.
    EXPECT_TRUE(app.find("Menu/pop_up.png"));
    EXPECT_TRUE(app.find("otherButton"));
}

INSTANTIATE_TEST_SUITE_P(Platforms, OtherApps,
                         ::testing::Values(OtherAppsCase{"Mac OS X", "https://example.test/apps"},
                                           OtherAppsCase{"Win", "https://example.test/apps"},
                                           OtherAppsCase{"iPhone OS", "https://example.test/store"},
                                           OtherAppsCase{"Android", "https://example.test/play"},
                                           OtherAppsCase{"Linux", ""}),
                         [](const auto& info) {
                             // GoogleTest allows no spaces in test names, so "Mac OS X" becomes
                             // "MacOSX".
                             std::string name = info.param.platform;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(InfoPopupTest, InfoButtonDoesNothingWhileThePopupIsOpen) {
    auto app = start("Android");
    app.tapOn("infoButton");
    const auto open = app.dump()["elements"].size();
    app.tapOn("infoButton");
    // The same count shows that the second tap neither stacked another copy nor closed the first.
    EXPECT_EQ(app.dump()["elements"].size(), open);
    app.tapOn("closeButton");
    EXPECT_FALSE(app.find("Menu/pop_up.png"));
    app.tapOn("infoButton");  // and opens it again once closed
    EXPECT_TRUE(app.find("Menu/pop_up.png"));
}

TEST_F(InfoPopupTest, PanelKeepsItsTouchesFromTheButtonsBeneath) {
    auto app = start("Android");
    // The panel spans about 273 to 751 across and 217 to 551 down, so the point is on it, yet left
    // of the other-apps button, which begins near 364.
    const double x = 300, y = 500;  // on the panel and on the unlocked Bedroom button
    app.tapOn("infoButton");
    app.tap(x, y);
    EXPECT_EQ(app.scene(), "menu");
    // The button beneath must not even sound, which could give away a press that led nowhere.
    EXPECT_TRUE(app.events("sound").empty());

    app.tapOn("closeButton");
    // The same point now opens the room, proving that the panel alone had stopped the first tap.
    app.tap(x, y);
    EXPECT_EQ(app.scene(), "Bedroom");
}

TEST_F(InfoPopupTest, MenuAroundThePanelStaysUsable) {
    auto app = start("Android");
    app.tapOn("infoButton");
    // The pop-up blocks touches only where its panel lies. The name tapped here differs from that
    // of the scene it opens.
    app.tapOn("Living Room");
    EXPECT_EQ(app.scene(), "Living Hall");
}

}  // namespace
}  // namespace lv::test
