// Who speaks when: a word is heard at once and stops a prompt; a prompt waits for a word to
// end, is dropped once its scene is off screen or hushed, and is not started over.
#include "scenes/common/speech.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace lv {
namespace {

// Writes down what is asked of it, with the clock time; lengths are set by the test.
class ListeningSound : public Sound {
  public:
    // Each entry is stamped with this clock at the moment of the call, so a log line shows when
    // Speech acted, not when the test asked for it.
    explicit ListeningSound(Timeline& clock) : clock_(clock) {}
    void playMusic(const MusicSpec&) override {}
    void play(const std::string& file) override { heard("play " + file); }
    void speak(const std::string& file) override { heard("speak " + file); }
    void stopSpeaking() override { heard("stop"); }
    // A file with no length set counts as 0 ms long, so a word or prompt used in a test needs an
    // entry in lengths for its end to fall later than its start.
    double lengthMs(const std::string& file) override {
        const auto it = lengths.find(file);
        return it == lengths.end() ? 0 : it->second;
    }
    void setMusicMuted(bool) override {}
    void setSoundsMuted(bool) override {}

    std::map<std::string, double> lengths;
    std::vector<std::string> log;

  private:
    // The time is cut to whole milliseconds, so an entry reads like "1100 speak prompt.mp3"; the
    // loop over cases below splits it at the first space.
    void heard(const std::string& what) {
        log.push_back(std::to_string(static_cast<int>(clock_.now())) + " " + what);
    }
    Timeline& clock_;
};

class Blank : public Scene {
  public:
    void create(const SceneParams&) override {}
};

class SpeechTest : public ::testing::Test {
  public:
    void SetUp() override {
        sound.lengths = {{"word.mp3", 800}, {"other.mp3", 500}, {"prompt.mp3", 3000}};
        for (const char* name : {"room", "menu"}) {
            engine.scenes().add(name, [] { return std::make_unique<Blank>(); });
        }
        engine.scenes().goTo("room");
    }
    // Gives whichever scene is current, so after a change to "menu" it returns the menu scene.
    Scene& room() { return *engine.scenes().current(); }
    void at(double t) { engine.advanceTo(t); }

    // The order of these three members matters: sound takes the engine's timeline and speech takes
    // both, so each must be built after what it refers to.
    Engine engine;
    ListeningSound sound{engine.timeline()};
    Speech speech{sound, engine};
};

// The first word would end at 800, but the one tapped at 600 lasts 500 ms and moves the end to
// 1100. The prompt asked for at 300 starts there, not at 800.
TEST_F(SpeechTest, APromptWaitsForTheWordsBeingSpokenEvenWhenMoreAreTapped) {
    speech.word("word.mp3");
    at(300);
    speech.prompt("prompt.mp3", room());
    at(600);
    speech.word("other.mp3");  // ends at 1100, after the first word
    at(5000);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"0 play word.mp3", "600 play other.mp3",
                                                   "1100 speak prompt.mp3"}));
}

TEST_F(SpeechTest, AWordStopsThePromptBeingSpokenAndOnlyThat) {
    speech.prompt("prompt.mp3", room());
    at(1000);
    speech.word("word.mp3");
    at(4000);  // the prompt would have ended at 3000: nothing left to stop
    speech.word("word.mp3");
    EXPECT_EQ(sound.log, (std::vector<std::string>{"0 speak prompt.mp3", "1000 stop",
                                                   "1000 play word.mp3", "4000 play word.mp3"}));
}

// The word holds the prompt back until 800, so whatever meanwhile does happens while the prompt is
// still waiting. No stop is expected, since nothing was being spoken yet.
TEST_F(SpeechTest, AWaitingPromptIsDroppedWhenItsSceneHasGoneOrItIsHushedOrReplaced) {
    struct Case {
        const char* name;
        void (*meanwhile)(SpeechTest&);
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"scene left", [](SpeechTest& t) { t.engine.scenes().goTo("menu"); }, {"0 play word.mp3"}},
        {"hushed", [](SpeechTest& t) { t.speech.hush(); }, {"0 play word.mp3"}},
        {"replaced",
         [](SpeechTest& t) { t.speech.prompt("other.mp3", t.room()); },
         {"0 play word.mp3", "800 speak other.mp3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound.log.clear();
        engine.scenes().goTo("room");
        // The cases share one engine whose clock runs on, so they begin at 0, 5000 and 10000.
        // Times are taken relative to this start before they are compared.
        const double start = engine.timeline().now();
        speech.word("word.mp3");
        speech.prompt("prompt.mp3", room());
        c.meanwhile(*this);
        // Long enough for the word and a wrongly kept prompt to finish (800 + 3000 = 3800), so
        // nothing carries over into the next case.
        at(start + 5000);
        std::vector<std::string> heard;
        for (const std::string& line : sound.log) {
            // In the third case "10800 speak other.mp3" becomes "800 speak other.mp3".
            const std::size_t space = line.find(' ');
            heard.push_back(
                std::to_string(std::stoi(line.substr(0, space)) - static_cast<int>(start)) +
                line.substr(space));
        }
        EXPECT_EQ(heard, c.heard);
    }
}

TEST_F(SpeechTest, APromptOfASceneNotOnScreenIsNeverSpoken) {
    // Taken before the change of scene, because room() would give the menu afterwards.
    Scene& left = room();
    engine.scenes().goTo("menu");
    speech.prompt("prompt.mp3", left);
    at(1000);
    EXPECT_TRUE(sound.log.empty());
}

// The request at 1000 falls inside the 3000 ms of the first and leaves no entry; at 3000 that one
// is over, so the same file is spoken again. The different prompt at 3500 replaces it at once,
// with no separate stop in the log.
TEST_F(SpeechTest, APromptStillBeingSpokenIsNotStartedOverButAnotherOneCutsIn) {
    speech.prompt("prompt.mp3", room());
    at(1000);
    speech.prompt("prompt.mp3", room());
    at(3000);
    speech.prompt("prompt.mp3", room());  // it has ended: spoken again
    at(3500);
    speech.prompt("other.mp3", room());
    EXPECT_EQ(sound.log, (std::vector<std::string>{"0 speak prompt.mp3", "3000 speak prompt.mp3",
                                                   "3500 speak other.mp3"}));
}

// The second hush finds nothing speaking and must leave no second stop.
TEST_F(SpeechTest, HushStopsOnlyAPromptThatIsStillSpeaking) {
    speech.prompt("prompt.mp3", room());
    at(1000);
    speech.hush();
    speech.hush();
    EXPECT_EQ(sound.log, (std::vector<std::string>{"0 speak prompt.mp3", "1000 stop"}));
}

// The lines run 0 to 500 and 500 to 1300. The word at 700 stops the second line, which is not
// taken up again; the third waits for the word's end at 700 + 3000 = 3700. The callback gets the
// index and length of each line as it starts, so the interrupted line is still reported, once.
TEST_F(SpeechTest, LinesOfAPromptFollowEachOtherAndAWordPutsTheNextOneBack) {
    std::vector<std::string> started;
    const auto onLine = [&](std::size_t i, double ms) {
        started.push_back(std::to_string(i) + ":" + std::to_string(static_cast<int>(ms)));
    };
    speech.prompt({"other.mp3", "word.mp3", "other.mp3"}, room(), onLine);
    at(700);                    // inside the second line, which ends at 1300
    speech.word("prompt.mp3");  // a long word: ends at 3700
    at(6000);
    EXPECT_EQ(sound.log,
              (std::vector<std::string>{"0 speak other.mp3", "500 speak word.mp3", "700 stop",
                                        "700 play prompt.mp3", "3700 speak other.mp3"}));
    EXPECT_EQ(started, (std::vector<std::string>{"0:500", "1:800", "2:500"}));
}

// One reading lasts 500 + 800 = 1300 ms, so the request at 600 changes nothing and the one at 2000
// starts afresh. The hush at 2100 also drops the line that was due at 2500.
TEST_F(SpeechTest, TheSameLinesAskedAgainGoOnWhereTheyAreButHushStopsThemAll) {
    const std::vector<std::string> lines = {"other.mp3", "word.mp3"};
    speech.prompt(lines, room());
    at(600);
    speech.prompt(lines, room());  // still being read: not started over
    at(2000);
    speech.prompt(lines, room());  // over: read again
    at(2100);
    speech.hush();
    at(5000);
    EXPECT_EQ(sound.log, (std::vector<std::string>{"0 speak other.mp3", "500 speak word.mp3",
                                                   "2000 speak other.mp3", "2100 stop"}));
}

// Letters are lowered and each run of other characters between them becomes one hyphen, with none
// at either end: "  What's  green?! " gives "what-s-green". Letters outside ASCII are not kept, so
// "Où? 什么" leaves just "o", and an empty text gives an empty key.
TEST(PromptNames, QuestionKeysAndFiles) {
    const std::pair<const char*, const char*> keys[] = {
        {"What is this?", "what-is-this"},
        {"Where do we sleep?", "where-do-we-sleep"},
        {"  What's  green?! ", "what-s-green"},
        {"Où? 什么", "o"},
        {"", ""},
    };
    for (const auto& [text, key] : keys) EXPECT_EQ(questionPromptKey(text), key) << text;
    EXPECT_EQ(promptFile("menu-tutorial", "cn"), "Sound/prompts/menu-tutorial-cn.mp3");
}

}  // namespace
}  // namespace lv
