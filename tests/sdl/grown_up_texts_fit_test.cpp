// Every text of the grown-ups' panels, in each language, fits where it is drawn, measured with
// the app's own font: a label wider than its button, or a question wider than its panel, would
// run over the board's rim.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/sdl/diagnostics.h"
#include "platform/sdl/font_library.h"
#include "platform/sdl/font_locator.h"
#include "scenes/parents/grown_up_texts.h"
#include "tests/menu/menu_support.h"
#include "tests/parents/gate_support.h"

namespace lv::test {
namespace {

// The pop-up boards keep this much of their width for the rim on either side.
constexpr double kRim = 30;
constexpr double kButtonMargin = 8;

class GrownUpTextsFit : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string why;
        if (!locateAppFont(why)) GTEST_SKIP() << why;
    }
    double width(const std::string& text, double size, bool bold = false) {
        return metrics.measure(text, size, bold).w;
    }
    // The texts and labels drawn from the element `firstId` on, checked against their places:
    // button labels inside their buttons, the switches' labels on one line of their boxes, the
    // reset question in the lines of its box, every other text on one line inside the board.
    void checkFrom(TestApp& app, const std::string& firstId, double boardWidth, int language) {
        const GrownUpTexts& texts = grownUpTexts(language);
        const Json dump = app.dump();
        bool in = false;
        for (const auto& e : dump["elements"]) {
            in |= e.value("id", "") == firstId;
            if (!in) continue;
            const double size = e.value("size", 0.0);
            const double w = e["w"], h = e["h"];
            if (e["kind"] == "button" && e.contains("label")) {
                const std::string label = e["label"];
                EXPECT_LE(width(label, size), w - 2 * kButtonMargin) << label;
            }
            if (e["kind"] != "text" || e["text"] == "") continue;
            const std::string text = e["text"];
            if (text == texts.music || text == texts.sounds || text == texts.banner) {
                EXPECT_LE(width(text, size), w) << text;
            } else if (text == texts.resetQuestion) {
                // One more line than the width asks for, for where the words break.
                EXPECT_LE((std::ceil(width(text, size) / w) + 1) * size * 1.3, h) << text;
                EXPECT_LE(w, boardWidth - 2 * kRim);
            } else {
                EXPECT_LE(width(text, size, true), boardWidth - 2 * kRim) << text;
            }
        }
    }

    Diagnostics diagnostics;
    FontLibrary fonts{diagnostics};
    TtfTextMetrics metrics{fonts};
};

TEST_F(GrownUpTextsFit, InEveryLanguage) {
    for (int language : {3, 4, 5}) {
        SCOPED_TRACE(language);
        PreparedStore store(seededRows({{"languageValue", std::to_string(language)}}));
        TestApp app({.dataDir = store.dir.path()});
        app.advance(11000);
        app.tapOn("infoButton");
        checkFrom(app, "parentButton", 477, language);

        app.tapOn("parentButton");
        checkFrom(app, "parentGate", 560, language);
        // The longest question of all the numbers fits too.
        double longest = 0;
        for (int n = 21; n <= 99; ++n)
            longest = std::max(longest, width(gateQuestion(n, language), 30, true));
        EXPECT_LE(longest, 560 - 2 * kRim);

        app.cmd("gate-solve");
        checkFrom(app, "parentArea", 560, language);
        app.tapOn("parentReset");
        checkFrom(app, "resetPanel", 477, language);
        EXPECT_TRUE(app.find(grownUpTexts(language).resetQuestion).has_value());
    }
}

}  // namespace
}  // namespace lv::test
