// Every text of the grown-ups' panels, in each language, fits where it is drawn, measured with
// the app's own font: a label wider than its button, or a question wider than its panel, would
// run over the board's rim.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>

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
        for (int n = 100; n <= 999; ++n)
            longest = std::max(longest, width(gateQuestion(n, language), 20, true));
        EXPECT_LE(longest, 560 - 2 * kRim);

        app.cmd("gate-solve");
        checkFrom(app, "parentArea", 560, language);
        app.tapOn("parentReset");
        checkFrom(app, "resetPanel", 477, language);
        EXPECT_TRUE(app.find(grownUpTexts(language).resetQuestion).has_value());
    }
}

// The code points of a UTF-8 text.
std::vector<std::uint32_t> codePoints(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        std::uint32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) {
            cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

TEST_F(GrownUpTextsFit, EveryCharacterIsInTheAppFont) {
    TTF_Font* font = fonts.font(20, false);
    ASSERT_NE(font, nullptr);
    for (int language : {3, 4, 5}) {
        const GrownUpTexts& t = grownUpTexts(language);
        std::vector<std::string> texts = {t.forGrownUps,  t.music,      t.sounds,
                                          t.banner,       t.reset,      t.resetQuestion,
                                          t.resetConfirm, t.resetCancel};
        texts.push_back(t.restSign);
        for (int n = 100; n <= 999; ++n) texts.push_back(gateQuestion(n, language));
        for (const auto& text : texts) {
            for (std::uint32_t cp : codePoints(text)) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << text << ": U+" << std::hex << cp;
            }
        }
    }
}

}  // namespace
}  // namespace lv::test
