// The listening game in process, on the virtual clock: when its button comes, the order of its
// questions, and the taps that are not answers.
#include <gtest/gtest.h>

#include <set>

#include "progress/progress_store.h"
#include "scenes/common/app_context.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// The entrance has placed the last object button by then.
constexpr double kEntranceOver = 2650;
const std::vector<std::string> kLivingHall = {"Sofa", "Cabinet",   "Curtain",
                                              "Lamp", "Telephone", "Television"};

class FindRoundTest : public ::testing::Test {
  protected:
    // A house whose Living Hall is finished and whose tutorial has been seen.
    void SetUp() override {
        app.advance(1000);
        auto store = app.context().openProgress();
        store->markFinished("Living Hall");
        store->insertTutorialMarker();
    }
    double enterLivingHall() {
        app.tapOn("Living Room");
        return app.now();
    }
    std::vector<Json> finds(const std::string& state) const {
        std::vector<Json> out;
        for (const auto& f : app.events("find")) {
            if (f["state"] == state) out.push_back(f);
        }
        return out;
    }
    std::string lastAsked() const { return finds("asked").back()["word"]; }
    void tapWord(const std::string& word) {
        const auto at = std::find(kLivingHall.begin(), kLivingHall.end(), word);
        app.tapOn("objectButton" + std::to_string(at - kLivingHall.begin() + 1));
    }

    TestApp app;
};

TEST_F(FindRoundTest, TheButtonComesOnceTheEntranceIsOver) {
    const double entered = enterLivingHall();
    app.advance(kEntranceOver - 1);
    EXPECT_FALSE(app.find("findButton").has_value());
    app.advance(1);
    const auto button = app.find("findButton");
    ASSERT_TRUE(button.has_value());
    EXPECT_EQ(app.now() - entered, kEntranceOver);
    EXPECT_EQ((*button)["image"], "findButton.png");
}

TEST_F(FindRoundTest, ObjectsMissedInTheLastRoundAreAskedFirst) {
    {
        auto store = app.context().openProgress();
        for (const char* word : {"Lamp", "Television"}) {
            store->recordWordFound(
                {.room = "Living Hall", .word = word, .result = FindResult::AfterHint});
        }
        // Missed in Malay only: not missed in the English round.
        store->recordWordFound(
            {.room = "Living Hall", .word = "Sofa", .language = 4, .result = FindResult::NotFound});
    }
    enterLivingHall();
    app.advance(3000);
    app.tapOn("findButton");
    std::vector<std::string> order;
    for (int q = 0; q < 6; ++q) {
        order.push_back(lastAsked());
        tapWord(lastAsked());
        app.advance(4000);
    }
    EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 2),
              (std::set<std::string>{"Lamp", "Television"}));
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()),
              std::set<std::string>(kLivingHall.begin(), kLivingHall.end()));
    ASSERT_EQ(finds("done").size(), 1u);
    EXPECT_EQ(finds("done")[0]["firstTry"], 6);
    // Found at the first try now: no longer first in the next round's order.
    for (const auto& w : app.context().openProgress()->readChildProgress().words) {
        if (w.language == 3) {
            EXPECT_FALSE(w.missedLast) << w.word;
        }
    }
}

TEST_F(FindRoundTest, ATapBetweenQuestionsIsAnsweredAsAnyTapAndCountsForNothing) {
    enterLivingHall();
    app.advance(3000);
    app.tapOn("findButton");
    const std::string first = lastAsked();
    tapWord(first);
    ASSERT_EQ(finds("right").size(), 1u);
    const std::string other = first == "Sofa" ? "Lamp" : "Sofa";
    app.takeNew();
    tapWord(other);
    std::vector<std::string> sounds;
    for (const auto& line : app.takeNew()) {
        if (line.value("event", "") == "sound") sounds.push_back(line["file"]);
        EXPECT_NE(line.value("event", ""), "find");
    }
    EXPECT_EQ(sounds, (std::vector<std::string>{"Living Hall/" + other + "-en.mp3"}));
    app.advance(4000);
    EXPECT_EQ(finds("asked").size(), 2u);
    EXPECT_NE(lastAsked(), first);

    // Every object needed to finish the room, tapped between questions: the round writes
    // nothing into the room's progress, so the room is not finished over again.
    tapWord(lastAsked());
    for (int p : {1, 2, 3, 4, 6}) app.tapOn("objectButton" + std::to_string(p));
    EXPECT_FALSE(app.printed("You have done this scene"));
}

TEST_F(FindRoundTest, TheFindButtonDuringARoundAsksTheOpenQuestionAgain) {
    enterLivingHall();
    app.advance(3000);
    app.tapOn("findButton");
    app.advance(2000);
    app.tapOn("findButton");
    const auto asked = finds("asked");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0]["word"], asked[1]["word"]);
}

}  // namespace
}  // namespace lv::test
