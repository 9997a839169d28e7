// Every text of the grown-ups' panels, in each language, fits where it is drawn, measured with
// the app's own font: a label wider than its button, or a question wider than its panel, would
// run over the board's rim.
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <cstdint>

#include "platform/common/diagnostics.h"
#include "platform/common/font_locator.h"
#include "platform/sdl/renderer/font_library.h"
#include "progress/progress_store.h"
#include "scenes/parents/grown_up_texts.h"
#include "scenes/parents/progress_texts.h"
#include "tests/menu/menu_support.h"
#include "tests/parents/gate_support.h"
#include "tests/progress/progress_db.h"
#include "tests/support/console_lines.h"
#include "tests/support/shipped_language.h"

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
        const GrownUpTexts& texts = grownUpTexts(shipped(language));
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
            if (text == texts.music || text == texts.sounds || text == texts.banner ||
                text == texts.keepShape) {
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
    // The grown-ups' texts follow the system's language.
    const std::pair<int, const char*> systems[] = {
        {3, "en_GB.UTF-8"}, {4, "ms_MY.UTF-8"}, {5, "zh_CN.UTF-8"}};
    for (const auto& [language, system] : systems) {
        SCOPED_TRACE(language);
        PreparedStore store(seededRows());
        TestApp app({.dataDir = store.dir.path(), .userLanguage = system});
        app.advance(11000);
        app.tapOn("infoButton");
        checkFrom(app, "parentButton", 477, language);

        app.tapOn("parentButton");
        checkFrom(app, "parentGate", 560, language);
        // The longest question of all the numbers fits too.
        double longest = 0;
        for (int n = 100; n <= 999; ++n)
            longest = std::max(longest, width(gateQuestion(n, shipped(language)), 20, true));
        EXPECT_LE(longest, 560 - 2 * kRim);

        app.cmd("gate-solve");
        checkFrom(app, "parentArea", 560, language);
        app.tapOn("parentReset");
        checkFrom(app, "resetPanel", 477, language);
        EXPECT_TRUE(app.find(grownUpTexts(shipped(language)).resetQuestion).has_value());
    }
}

// The parents' page at its fullest: every word found at the first try in all three languages
// (the longest state a word can have), quiz runs and time played. A boxed text keeps to the
// lines of its box; every other one to a line of the page.
TEST_F(GrownUpTextsFit, TheParentsPageInEveryLanguage) {
    constexpr double kPageWidth = 960;
    PreparedStore store(seededRows({{"Living Hall", "6"}}));
    {
        ConsoleLines console;
        ProgressMemory memory;
        auto progress = ProgressStore::open(store.dir.path(), console, memory);
        for (const char* word : {"Sofa", "Cabinet", "Curtain", "Lamp", "Telephone", "Television"}) {
            for (int language : {3, 4, 5}) {
                progress->recordWordFound({.room = "Living Hall",
                                           .word = word,
                                           .language = language,
                                           .result = FindResult::FirstTry,
                                           .at = 1767052800});
            }
        }
        for (int run = 0; run < 4; ++run) {
            progress->recordQuizRun({.quiz = 1, .right = 4, .questions = 4, .at = 1767052800});
        }
        progress->addTimePlayed({"2026-12-30", 100 * 3600});
    }
    const std::pair<int, const char*> systems[] = {
        {3, "en_GB.UTF-8"}, {4, "ms_MY.UTF-8"}, {5, "zh_CN.UTF-8"}};
    for (const auto& [language, system] : systems) {
        SCOPED_TRACE(language);
        TestApp app({.dataDir = store.dir.path(), .userLanguage = system});
        app.advance(11000);
        app.tapOn("infoButton");
        app.tapOn("parentButton");
        app.cmd("gate-solve");
        app.tapOn("parentProgress");
        bool in = false;
        const Json page = app.dump();
        for (const auto& e : page["elements"]) {
            in |= e.value("id", "") == "parentProgressPage";
            if (!in || e["kind"] != "text" || e["text"] == "") continue;
            const std::string text = e["text"];
            const double size = e["size"], w = e["w"], h = e["h"];
            const double wide = width(text, size, true);
            // A column's texts wrap in boxes of a column's width; the rest are single lines.
            constexpr double kColumn = 176;
            if (w == kColumn) {
                // The app font's lines are about 1.4 of its size apart.
                EXPECT_LE(std::ceil(wide / w) * size * 1.4, h) << text;
            } else {
                EXPECT_LE(wide, kPageWidth - 2 * kRim) << text;
            }
        }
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
    for (const Language& language : shippedLanguages().all()) {
        const GrownUpTexts& t = grownUpTexts(language);
        std::vector<std::string> texts = {t.forGrownUps,  t.music,      t.sounds,
                                          t.banner,       t.reset,      t.resetQuestion,
                                          t.resetConfirm, t.resetCancel};
        texts.push_back(t.restSign);
        texts.push_back(language.fontSample);
        for (int n = 100; n <= 999; ++n) texts.push_back(gateQuestion(n, language));
        const ProgressTexts& p = progressTexts(language);
        for (const char* text :
             {p.button, p.title, p.wordsFound, p.firstTry, p.afterHint, p.afterTries, p.notYet,
              p.rounds, p.quizRuns, p.noQuizYet, p.quizRun, p.played, p.minutes, p.livingHall,
              p.bedroom, p.bathroom, p.kitchen, p.garden}) {
            texts.push_back(text);
        }
        for (const LanguageName& name : p.languageNames) texts.push_back(name.name);
        for (const auto& text : texts) {
            for (std::uint32_t cp : codePoints(text)) {
                EXPECT_TRUE(TTF_GlyphIsProvided32(font, cp)) << text << ": U+" << std::hex << cp;
            }
        }
    }
}

}  // namespace
}  // namespace lv::test
