// The listening game and the parents' page through the real script driver: a round played
// question by question (its order is random, so the test reads each question before it taps),
// what it leaves in data.db, and what the parents' page shows of it in a later run.
#include <map>

#include "progress/progress_store.h"
#include "tests/e2e/e2e_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/piped_child.h"

namespace lv::test::e2e {
namespace {

// The English words of a room's objects, in grid order, as the "find" events name them.
const std::map<std::string, std::vector<std::string>> kWords = {
    {"Living Hall", {"Sofa", "Cabinet", "Curtain", "Lamp", "Telephone", "Television"}},
    {"Bedroom", {"Bed", "Blanket", "Bolster", "Fan", "Pillow", "Table"}},
};

// Gives the position counted from 1, as `iconOf` expects. An unknown word, such as the empty one
// from `lastAsked` when nothing was asked, is recorded as a failure; returning 1 keeps the
// caller's icon lookup in range.
int positionOf(const std::string& room, const std::string& word) {
    const auto& words = kWords.at(room);
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i] == word) return static_cast<int>(i) + 1;
    }
    ADD_FAILURE() << word << " is not in " << room;
    return 1;
}

// The driver on a pipe, fed a piece of script at a time.
class Player {
  public:
    // A shell starts the driver so that its error output can be dropped by redirection. "--script
    // -" makes it read commands from the pipe, which lets a test choose the next tap from what it
    // has just read.
    Player(const std::string& dataDir, const std::string& tempDir)
        : child_({"/bin/sh", "-c",
                  scriptDriverCommand() + " --script - --data-dir '" + dataDir + "' --temp-dir '" +
                      tempDir + "' --platform Linux 2>/dev/null"}) {}

    // Sends `script` and a dump; the lines up to that dump, which it returns.
    Json play(const std::string& script) {
        // The added dump marks where reading stops. `script` must end its last line with a newline
        // and hold no dump of its own, or this call would return early and leave the rest to the
        // next one. An empty script just reads the current state.
        child_.send(script + "dump\n");
        while (auto text = child_.readLine()) {
            // With exceptions off, text that is not JSON becomes a discarded value instead of
            // throwing; the object check below then passes over it.
            Json line = Json::parse(*text, nullptr, false);
            lines.push_back(line);
            if (line.is_object() && line.contains("elements")) return line;
        }
        ADD_FAILURE() << "the driver stopped before its dump";
        return Json::object({{"elements", Json::array()}});
    }
    std::vector<Json> finds() const {
        std::vector<Json> out;
        for (const auto& l : lines) {
            if (l.is_object() && l.value("event", "") == "find") out.push_back(l);
        }
        return out;
    }
    // Searches from the end because "right" or "wrong" events may follow the last question. Gives
    // an empty string when nothing was asked yet.
    std::string lastAsked() const {
        const auto all = finds();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if ((*it)["state"] == "asked") return (*it)["word"];
        }
        return {};
    }
    int quit() {
        child_.send("quit\n");
        // Reads the remaining output to its end before waiting, so the child cannot block on a
        // full pipe. These lines are not added to `lines`; whatever a test wants to check must be
        // fetched with `play` first.
        while (child_.readLine()) {
        }
        return child_.wait();
    }

    // Collects the output of all `play` calls in order, so `finds` covers the whole session. A
    // test that wants only a later part has to remember the size beforehand.
    std::vector<Json> lines;

  private:
    PipedChild child_;
};

class FindFlow : public E2E {
  protected:
    // Every room up to the Bedroom finished, the Living Hall's tutorial seen.
    void finishedLivingHall() {
        // `store` deletes and rewrites data.db, so the tutorial row can only be added after it.
        store(finishedBefore("Bedroom"));
        execSql(db(), "INSERT INTO sceneData VALUES (NULL, 'scenetutorial', '1')");
    }

    ChildProgress childProgress() {
        ConsoleLines console;
        ProgressMemory memory;
        // Opens the store in the test's own process, so the tests call this once the app has
        // ended. The store lives only for this statement, within the lifetime of the console and
        // memory it is given.
        return ProgressStore::open(data.path(), console, memory)->readChildProgress();
    }

    // Answers each question of a round, the first `wrongFirst` of them once wrongly first.
    void playRound(Player& player, const std::string& room, int wrongFirst) {
        // Tapping the button asks the first question at once, which is why `lastAsked` has an
        // answer on the first pass of the loop.
        player.play("tap-on findButton\n");
        for (int q = 0; q < 6; ++q) {
            const int asked = positionOf(room, player.lastAsked());
            if (q < wrongFirst) {
                // `asked % 6 + 1` is the next grid position, wrapping at the end: 2 gives 3 and 6
                // gives 1, so it is never the asked one. The question stays the same after a wrong
                // tap, so `asked` still holds for the right tap below.
                player.play("tap-on " + iconOf(room, asked % 6 + 1) + "\nwait 5000\n");
            }
            player.play("tap-on " + iconOf(room, asked) + "\nwait 5000\n");
        }
    }
};

TEST_F(FindFlow, ARoundAsksEachOfTheSixOnceCountsTheFirstTriesAndLeavesSceneDataAlone) {
    finishedLivingHall();
    const auto rowsBefore = sceneRows(db());
    Player player(data.path(), temp.path());
    const Json room = player.play("wait 1000\ntap-on Living Room\nwait 3000\n");
    ASSERT_TRUE(shows(room, "findButton"));
    playRound(player, "Living Hall", 2);
    // The state after the round has to be dumped before `quit`, which keeps none of the output it
    // reads.
    const Json after = player.play("");
    EXPECT_EQ(player.quit(), 0);

    const auto finds = player.finds();
    std::map<std::string, int> asked, right, wrong;
    for (const auto& f : finds) {
        if (f["state"] == "asked") ++asked[f["word"]];
        if (f["state"] == "right") ++right[f["word"]];
        if (f["state"] == "wrong") ++wrong[f["word"]];
    }
    // Each object is asked once, and once more after each wrong tap on it.
    ASSERT_EQ(right.size(), 6u);
    for (const auto& word : kWords.at("Living Hall")) EXPECT_EQ(right[word], 1) << word;
    int askedAgain = 0;
    for (const auto& [word, times] : asked) askedAgain += times - 1;
    // Two of the six questions get one wrong tap each, so there are 8 "asked" events for 6 words,
    // 2 more than one apiece.
    EXPECT_EQ(askedAgain, 2);
    EXPECT_EQ(finds.back()["state"], "done");
    EXPECT_EQ(finds.back()["firstTry"], 4);
    EXPECT_TRUE(shows(after, "findStar"));
    // Every question is spoken: the carrier phrase and the object's own word.
    long carriers = 0;
    for (const auto& l : player.lines) {
        carriers += l.value("event", "") == "sound" &&
                    l.value("file", "") == "Sound/prompts/find-where-is-en.mp3";
    }
    // Six first askings and two repeats, each starting with the carrier phrase.
    EXPECT_EQ(carriers, 8);

    EXPECT_EQ(sceneRows(db()), rowsBefore);
    const ChildProgress progress = childProgress();
    ASSERT_EQ(progress.words.size(), 6u);
    int firstTries = 0;
    for (const auto& w : progress.words) {
        // The stored count is of questions, not of how often they were spoken: a word asked again
        // after a wrong tap still has 1.
        EXPECT_EQ(w.asked, 1) << w.word;
        EXPECT_EQ(w.language, 3);
        firstTries += w.firstTry;
        // Each word came up only once in this store, so having missed it last is the exact
        // opposite of a first-try success.
        EXPECT_EQ(w.missedLast, w.firstTry == 0) << w.word;
    }
    EXPECT_EQ(firstTries, 4);
    ASSERT_EQ(progress.rounds.size(), 1u);
    EXPECT_EQ(progress.rounds[0].firstTry, 4);
}

TEST_F(FindFlow, AWrongTapAsksAgainAndTheSecondMakesTheAskedObjectWiggle) {
    finishedLivingHall();
    Player player(data.path(), temp.path());
    player.play("wait 1000\ntap-on Living Room\nwait 3000\ntap-on findButton\n");
    const std::string word = player.lastAsked();
    const int asked = positionOf("Living Hall", word);
    const std::string other = iconOf("Living Hall", asked % 6 + 1);
    player.play("tap-on " + other + "\nwait 5000\n");
    // The second wrong tap brings the hint. The wait is only 200 ms so that the dump catches the
    // button while it is turned.
    const Json hinted = player.play("tap-on " + other + "\nwait 200\n");
    const auto button = frontMost(hinted, "objectButton" + std::to_string(asked));
    ASSERT_TRUE(button.has_value());
    EXPECT_NE((*button)["rotation"], 0);
    player.play("wait 5000\n");
    // The tapped object said its own name, then came the gentle try again, then the question.
    std::vector<std::string> sounds;
    for (const auto& l : player.lines) {
        if (l.value("event", "") == "sound") sounds.push_back(l["file"]);
    }
    // `asked % 6` is the index from 0 of the object tapped at position `asked % 6 + 1`: for
    // `asked` 6 that is index 0, position 1.
    const std::string tappedWord = kWords.at("Living Hall").at(asked % 6);
    const auto tappedAt =
        std::find(sounds.begin(), sounds.end(), "Living Hall/" + tappedWord + "-en.mp3");
    ASSERT_NE(tappedAt, sounds.end());
    // Makes sure a sound follows before the next line dereferences it.
    ASSERT_LT(tappedAt + 1, sounds.end());
    EXPECT_EQ(*(tappedAt + 1), "Sound/prompts/find-try-again-en.mp3");
    // The same object is still the one asked: answered now, the next question follows.
    player.play("tap-on " + iconOf("Living Hall", asked) + "\nwait 5000\n");
    // Leaving with the round unfinished makes its last event "left", where a completed round ends
    // with "done".
    player.play("tap-on Menu\nwait 600\n");
    EXPECT_EQ(player.quit(), 0);
    const auto finds = player.finds();
    long wrongs = 0, sameAsked = 0;
    for (const auto& f : finds) {
        wrongs += f["state"] == "wrong";
        sameAsked += f["state"] == "asked" && f["word"] == word;
    }
    EXPECT_EQ(wrongs, 2);
    // Asked once to begin with and once more after each of the two wrong taps.
    EXPECT_EQ(sameAsked, 3);
    EXPECT_EQ(finds.back()["state"], "left");

    // Counted: asked once, not at the first try, found after the hint.
    for (const auto& w : childProgress().words) {
        if (w.word != word) continue;
        EXPECT_EQ(w.asked, 1);
        EXPECT_EQ(w.firstTry, 0);
        EXPECT_EQ(w.afterHint, 1);
    }
}

TEST_F(FindFlow, ALanguageChangeAsksAgainInTheNewLanguageAndTheMenuEndsTheRound) {
    finishedLivingHall();
    Player player(data.path(), temp.path());
    player.play("wait 1000\ntap-on Living Room\nwait 3000\ntap-on findButton\nwait 3000\n");
    const std::string word = player.lastAsked();
    // Marks the end of the output so far. The 3000 ms wait before it lets the first question be
    // spoken, so that only sounds caused by the language change are counted below.
    const std::size_t before = player.lines.size();
    player.play("tap-on languageButton\nwait 3000\n");
    const auto malay =
        std::vector<Json>(player.lines.begin() + static_cast<long>(before), player.lines.end());
    std::vector<std::string> spoken;
    bool askedAgain = false;
    for (const auto& l : malay) {
        if (l.value("event", "") == "sound") spoken.push_back(l["file"]);
        // The event kind is tested first because lines of other kinds need not have the "state"
        // and "word" keys.
        askedAgain |= l.value("event", "") == "find" && l["state"] == "asked" && l["word"] == word;
    }
    EXPECT_TRUE(askedAgain);
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_EQ(spoken[0], "Sound/prompts/find-where-is-my.mp3");
    // The last 7 characters are the language ending. The asked word is random, so only this part
    // of the file name is fixed.
    EXPECT_EQ(spoken[1].substr(spoken[1].size() - 7), "-my.mp3");
    const Json menu = player.play("tap-on Menu\nwait 3000\n");
    EXPECT_EQ(menu["scene"], "menu");
    EXPECT_EQ(player.quit(), 0);
    const auto finds = player.finds();
    EXPECT_EQ(finds.back()["state"], "left");
    // Nothing was answered, so nothing is recorded but the time in the room.
    EXPECT_TRUE(childProgress().words.empty());
    EXPECT_TRUE(childProgress().rounds.empty());
}

TEST_F(FindFlow, AnUnfinishedRoomHasNoFindButton) {
    store(finishedBefore("Bedroom"));
    // Only the Living Hall is finished here. The dump comes before the tap on the absent button,
    // because that tap ends the script with status 2.
    auto r = run("wait 1000\ntap-on Bedroom\nwait 3500\ndump\ntap-on findButton\n");
    EXPECT_EQ(r.status(), 2);
    EXPECT_FALSE(shows(r.lastDump(), "findButton"));
    EXPECT_TRUE(r.events("find").empty());
}

TEST_F(FindFlow, TheParentsPageShowsTheWordsFoundInALaterRun) {
    finishedLivingHall();
    {
        Player player(data.path(), temp.path());
        player.play("wait 1000\ntap-on Living Room\nwait 3000\n");
        // One wrong first tap leaves five words found at the first try. The page shows 5, not 6,
        // though all six objects were found in the end.
        playRound(player, "Living Hall", 1);
        player.play("tap-on Menu\nwait 600\n");
        EXPECT_EQ(player.quit(), 0);
    }
    // In the grown-up's language, whatever the child's.
    const std::pair<const char*, const char*> cases[] = {
        {"LANG=en_GB.UTF-8", "Words found: 5 of 30"},
        {"LANG=ms_MY.UTF-8", "Perkataan dijumpai: 5 daripada 30"},
        {"LANG=zh_CN.UTF-8", "找到的词语：30个中的5个"},
    };
    const std::string openPage =
        "wait 11000\ntap-on infoButton\ntap-on parentButton\ngate-solve\n"
        "tap-on parentProgress\ndump\n";
    for (const auto& [environment, wordsFound] : cases) {
        SCOPED_TRACE(environment);
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed; otherwise the
        // tester's own settings could decide the page's language.
        auto r =
            run(openPage, "Linux", "", std::string("env -u LC_ALL -u LC_MESSAGES ") + environment);
        ASSERT_EQ(r.status(), 0) << r.raw();
        const auto found = frontMost(r.lastDump(), "parentWordsFound");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ((*found)["text"], wordsFound);
    }
    auto r = run(openPage, "Linux", "", "env -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8");
    EXPECT_EQ(frontMost(r.lastDump(), "parentRounds").value()["text"], "Rounds played: 1");
    EXPECT_TRUE(shows(r.lastDump(), "found at the first try (English)"));
}

TEST_F(FindFlow, TheParentAreasResetClearsWhatThePageShows) {
    finishedLivingHall();
    {
        Player player(data.path(), temp.path());
        player.play("wait 1000\ntap-on Living Room\nwait 3000\n");
        playRound(player, "Living Hall", 0);
        player.play("tap-on Menu\nwait 600\n");
        EXPECT_EQ(player.quit(), 0);
    }
    const std::string openPage =
        "wait 11000\ntap-on infoButton\ntap-on parentButton\ngate-solve\ntap-on parentProgress\n";
    // A single run visits the page twice, with the reset in between. `openPage` holds no dump of
    // its own here, so that the first visit can go on to close the page and reset.
    auto r = run(openPage +
                     "dump\ntap-on parentProgressClose\ntap-on parentReset\n"
                     "tap-on resetConfirm\nwait 12000\n" +
                     openPage + "dump\n",
                 "Linux", "", "env -u LC_ALL -u LC_MESSAGES LANG=en_GB.UTF-8");
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    // The first dump shows the page before the reset, the second after it.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(frontMost(dumps[0], "parentWordsFound").value()["text"], "Words found: 6 of 30");
    EXPECT_EQ(frontMost(dumps[1], "parentWordsFound").value()["text"], "Words found: 0 of 30");
    EXPECT_EQ(frontMost(dumps[1], "parentRounds").value()["text"], "Rounds played: 0");
    // Checks the file as well as the page: the words must be gone from the store itself.
    EXPECT_TRUE(childProgress().words.empty());
}

TEST_F(FindFlow, AStoreFromBeforeGainsTheTablesAndKeepsItsRows) {
    // As an earlier version left it: only sceneData and facebookData, with a profile row.
    finishedLivingHall();
    execSql(db(), "INSERT INTO facebookData VALUES (NULL, 'Ana', 'Lim', '42')");
    const auto rows = sceneRows(db());
    // The table must be missing at the start, or the counts below would not show that the app
    // added it to an existing file.
    ASSERT_EQ(tableSql(db(), "wordFinds"), "");
    Player player(data.path(), temp.path());
    player.play("wait 1000\ntap-on Living Room\nwait 3000\n");
    playRound(player, "Living Hall", 0);
    EXPECT_EQ(player.quit(), 0);
    EXPECT_EQ(sceneRows(db()), rows);
    EXPECT_EQ(countRows(db(), "facebookData"), 1);
    // One row for each of the six words, and one in findRounds for the round as a whole.
    EXPECT_EQ(countRows(db(), "wordFinds"), 6);
    EXPECT_EQ(countRows(db(), "findRounds"), 1);
}

}  // namespace
}  // namespace lv::test::e2e
