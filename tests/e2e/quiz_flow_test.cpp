/*
 * Plays the quiz through scripts and checks its clock: when a question advances, when a mark
 * vanishes, when the result scene comes and what is read aloud in between. The fixture stores the
 * rooms as finished so that the quiz button is open, and a shared script prefix leads into the
 * quiz with its entrance over. The tests do not assume which answer is right; small helpers read
 * the picture, number, marks and glowing button out of a dump instead. Expected times are sums of
 * the script's waits, so changing a wait means working them out again.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "tests/e2e/e2e_support.h"

namespace lv::test::e2e {
namespace {

class QuizFlow : public E2E {
  protected:
    // The quiz opens on Garden's 6; the other rooms are stored as finished too. This runs before
    // each test, and a test that also needs a language stores the whole list again.
    void SetUp() override {
        store({{"Living Hall", "6"},
               {"Bedroom", "6"},
               {"Bathroom", "6"},
               {"Kitchen", "6"},
               {"Garden", "6"}});
    }
};

const char* kAnswers[] = {"firstAnswerButton", "secondAnswerButton", "thirdAnswerButton",
                          "fourthAnswerButton"};

// The question picture a quiz dump shows (the front-most "quiz/pic_" image).
std::string questionPicture(const Json& dump) {
    // Later elements lie in front of earlier ones, so the last match is kept; an empty string
    // means that no question picture is shown.
    std::string found;
    for (const auto& e : dump["elements"]) {
        const std::string image = e.value("image", "");
        if (image.rfind("quiz/pic_", 0) == 0) found = image;
    }
    return found;
}

// The tick or cross that lies in front, or nothing. With two marks on screen this is the one
// listed later; marks() tells how many there are.
std::optional<Json> mark(const Json& dump) {
    std::optional<Json> found;
    for (const auto& e : dump["elements"]) {
        const std::string image = e.value("image", "");
        if (image == "quiz/tick.png" || image == "quiz/cross.png") found = e;
    }
    return found;
}

int marks(const Json& dump) {
    int n = 0;
    for (const auto& e : dump["elements"]) {
        const std::string image = e.value("image", "");
        n += image == "quiz/tick.png" || image == "quiz/cross.png";
    }
    return n;
}

std::string shownNumber(const Json& dump) {
    for (const auto& e : dump["elements"]) {
        // The kind is checked before the text is read, because an element without a text key must
        // not be indexed through a const reference.
        if (e.value("kind", "") == "text" &&
            (e["text"] == "1" || e["text"] == "2" || e["text"] == "3" || e["text"] == "4")) {
            return e["text"];
        }
    }
    return "";
}

// Time of the first entry into the named scene. -1 cannot be a real time, since runs start at 0,
// so it serves as never entered.
double sceneTime(const AppRun& r, const std::string& name) {
    for (const auto& e : r.events("scene")) {
        if (e["name"] == name) return e["t"].get<double>();
    }
    return -1;
}

// From the menu into a quiz run, entrance over: the quiz starts at t = 0.
const std::string kIntoQuiz = "tap-on Quiz\nwait 1000\n";

TEST_F(QuizFlow, FourAnswersInOrderReachTheResultTwoSecondsAfterTheFourth) {
    std::string script = kIntoQuiz;
    // Each question is answered by a different button, right or wrong, and advances 2000 ms later;
    // 500 ms more let the next one settle. After the fourth tap the dumps fall at 10499, 10500 and
    // 13000 ms, so indexes 4 and 5 sit on either side of the scene change.
    for (int q = 0; q < 4; ++q) {
        script += "dump\ntap-on " + std::string(kAnswers[q]) + "\nwait " +
                  (q < 3 ? "2500\n" : "1999\ndump\nwait 1\ndump\nwait 2500\ndump\n");
    }
    auto r = run(script, "Mac OS X");
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 7u);
    std::vector<std::string> played;
    for (int q = 0; q < 4; ++q) {
        EXPECT_EQ(dumps[q]["scene"], "quizNew");
        EXPECT_EQ(shownNumber(dumps[q]), std::to_string(q + 1));
        played.push_back(questionPicture(dumps[q]));
    }
    // The fourth answer was at 1000 + 3 * 2500 = 8500.
    EXPECT_EQ(dumps[4]["scene"], "quizNew");
    EXPECT_EQ(sceneTime(r, "quizResult"), 10500);
    EXPECT_EQ(dumps[5]["scene"], "quizResult");
    // Unlike the way from the menu into a room, nothing is held: the quiz is gone in the same
    // moment as the result appears.
    EXPECT_EQ(dumps[5]["held"], Json::array());
    // The result shows the four pictures just played, in their boxes.
    const auto result = dumps[6];
    const double places[4][2] = {{240, 220}, {240, 540}, {780, 220}, {780, 540}};
    for (int q = 0; q < 4; ++q) {
        auto picture = frontMost(result, played[q]);
        ASSERT_TRUE(picture) << played[q];
        EXPECT_EQ((*picture)["x"], places[q][0]) << q;
        EXPECT_EQ((*picture)["y"], places[q][1]) << q;
        EXPECT_EQ((*picture)["w"], 160);
    }
    EXPECT_TRUE(shows(result, "Result"));
    EXPECT_TRUE(shows(result, "You completed the quiz"));
    EXPECT_EQ(frontMost(result, "SharePopup/shareFacebook.png").value()["label"], "Close");
    const auto sounds = r.events("sound");
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const Json& s) { return s["file"] == "Sound/answerChoosen.mp3"; }),
              4);
}

TEST_F(QuizFlow, NextRunStartsOnQuestionOneWithANewDraw) {
    std::string script = kIntoQuiz;
    for (int q = 0; q < 4; ++q) script += "tap-on firstAnswerButton\nwait 2500\n";
    script += "wait 1000\ntap-on Menu\nwait 600\ntap-on Quiz\nwait 1000\ndump\n";
    auto r = run(script);
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "quizNew");
    EXPECT_EQ(shownNumber(r.lastDump()), "1");
    int draws = 0;
    for (const auto& line : r.console()) draws += line.find("drew") != std::string::npos;
    EXPECT_EQ(draws, 2) << r.raw();
}

TEST_F(QuizFlow, ArrowWithdrawsThePendingAdvanceAlsoOnTheFourth) {
    // Answered at 1000, arrow at 1500: the advance due at 3000 must not come, or the dump at 4000
    // would show 3. Two more arrows lead to question 4, answered at 7000; going back at 7500 has
    // to cancel the result due at 9000, and the last dump at 11500 looks well past it.
    auto r = run(kIntoQuiz +
                 "tap-on firstAnswerButton\nwait 500\ntap-on nextButton\n"
                 "wait 2500\ndump\n"
                 "tap-on nextButton\nwait 1500\ntap-on nextButton\nwait 1500\ndump\n"
                 "tap-on firstAnswerButton\nwait 500\ntap-on previousButton\n"
                 "wait 4000\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(shownNumber(dumps[0]), "2");
    EXPECT_EQ(shownNumber(dumps[1]), "4");
    EXPECT_EQ(dumps[2]["scene"], "quizNew");
    EXPECT_EQ(shownNumber(dumps[2]), "3");
    EXPECT_EQ(sceneTime(r, "quizResult"), -1);
}

TEST_F(QuizFlow, NextWrapsAndPreviousStopsAtOne) {
    auto r = run(kIntoQuiz + "tap-on previousButton\nwait 1500\ndump\n" +
                 "tap-on nextButton\nwait 1500\ntap-on nextButton\nwait 1500\n" +
                 "tap-on nextButton\nwait 1500\ntap-on nextButton\nwait 1500\ndump\n");
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(shownNumber(dumps[0]), "1");
    EXPECT_EQ(shownNumber(dumps[1]), "1");
    EXPECT_EQ(frontMost(dumps[1], "firstAnswerButton").value()["alpha"], 1);
}

TEST_F(QuizFlow, EachMarkIsGoneOneSecondAfterItsOwnTap) {
    // Answer at 1000, arrow at 1100, another answer at 1200 on the question now shown.
    auto r = run(kIntoQuiz + "tap-on firstAnswerButton\nwait 100\ntap-on nextButton\n" +
                 "wait 100\ntap-on secondAnswerButton\nwait 50\ndump\nwait 199\ndump\n" +
                 "wait 550\ndump\nwait 1\ndump\nwait 199\ndump\nwait 1\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    // 1250: first mark half in, second not yet; 1449: both; 1999: both; 2000: only the second;
    // 2199: the second; 2200: none.
    EXPECT_EQ(marks(r.dumpAt(1250)), 2);
    // mark() picks the second mark, 50 ms after its tap: it is already an element of the scene but
    // still invisible.
    EXPECT_EQ(mark(r.dumpAt(1250)).value()["alpha"], 0);
    EXPECT_EQ(marks(r.dumpAt(1999)), 2);
    // Each mark counts from its own tap: 1000 + 1000 = 2000 and 1200 + 1000 = 2200. The arrow at
    // 1100 and the second tap do not shorten the first mark's life.
    EXPECT_EQ(marks(r.dumpAt(2000)), 1);
    EXPECT_EQ(marks(r.dumpAt(2199)), 1);
    EXPECT_EQ(marks(r.dumpAt(2200)), 0);
}

TEST_F(QuizFlow, MarkSitsBesideTheChosenButtonAndASecondTapChangesNothing) {
    auto r = run(kIntoQuiz + "tap-on thirdAnswerButton\nwait 300\ndump\n" +
                 "tap-on secondAnswerButton\ndump\n");
    const auto first = r.dumps().at(0);
    auto m = mark(first);
    ASSERT_TRUE(m);
    auto button = frontMost(first, "thirdAnswerButton").value();
    EXPECT_EQ((*m)["alpha"], 1);
    EXPECT_EQ((*m)["y"], button["y"]);
    // The answer may be right or wrong, and the two pictures sit at different offsets from the
    // button.
    const double offset = (*m)["image"] == "quiz/tick.png" ? 200 : 190;
    EXPECT_NEAR((*m)["x"].get<double>(), button["x"].get<double>() + offset, 0.01);
    EXPECT_EQ(marks(r.dumps().at(1)), 1);
    const auto sounds = r.events("sound");
    EXPECT_EQ(std::count_if(sounds.begin(), sounds.end(),
                            [](const Json& s) { return s["file"] == "Sound/answerChoosen.mp3"; }),
              1);
}

TEST_F(QuizFlow, MenuBeforeTwoSecondsMeansNoPopUpOverTheMenu) {
    std::string script = kIntoQuiz;
    // Answers at 1000, 3500, 6000 and 8500; the result scene comes at 10500 and its Menu button
    // is in by 11500.
    for (int q = 0; q < 4; ++q) script += "tap-on firstAnswerButton\nwait 2500\n";
    script += "wait 1600\ntap-on Menu\nwait 3000\ndump\n";
    auto r = run(script, "iPhone OS");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    const Json last = r.lastDump();  // held: a loop over a part of a temporary would dangle
    for (const auto& e : last["elements"]) {
        EXPECT_EQ(e.value("image", "").rfind("SharePopup/", 0), std::string::npos) << e;
        EXPECT_NE(e.value("text", ""), "You completed the quiz");
    }
}

TEST_F(QuizFlow, ResultEntranceTimings) {
    std::string script = kIntoQuiz;
    for (int q = 0; q < 3; ++q) script += "tap-on firstAnswerButton\nwait 2500\n";
    // The last answer at 8500, the result created at 10500.
    script += "tap-on firstAnswerButton\nwait 2000\ndump\nwait 700\ndump\nwait 1300\ndump\n";
    auto r = run(script, "iPhone OS");
    const auto at0 = r.dumpAt(10500);
    EXPECT_EQ(at0["scene"], "quizResult");
    // The four pictures start stacked on one point and reach their own boxes later.
    int atStart = 0;
    for (const auto& e : at0["elements"]) {
        if (e.value("image", "").rfind("quiz/pic_", 0) == 0) {
            atStart += e["x"] == 520 && e["y"] == 800;
        }
    }
    EXPECT_EQ(atStart, 4);
    EXPECT_EQ(frontMost(at0, "Menu").value()["alpha"], 0);
    EXPECT_EQ(frontMost(r.dumpAt(11200), "Menu").value()["alpha"], 0.4);
    EXPECT_FALSE(shows(r.dumpAt(11200), "SharePopup/pop_upbg.png"));
    EXPECT_EQ(frontMost(r.dumpAt(12500), "SharePopup/shareFacebook.png").value()["label"],
              "Share to Facebook");
    EXPECT_EQ(r.dumpAt(12500)["elements"].back().value("label", ""), "Share to Facebook");
}

// Each house word in its three languages, from the voices' own list: English word to the room
// and the words at language index 3, 4 and 5.
struct HouseWord {
    std::string room;
    std::map<std::string, std::string> byCode;  // "en", "my", "cn"
};
// Reads lines of the form room|en|my|cn, skipping empty ones and those that start with #. An
// unreadable file gives an empty map and a repeated English word overwrites the earlier entry; the
// caller's check for 30 words catches both.
std::map<std::string, HouseWord> houseWords() {
    std::ifstream in(std::string(LUMAVOC_SOURCE_DIR) + "/tools/voices/words.txt");
    std::map<std::string, HouseWord> words;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string room, en, my, cn;
        std::getline(fields, room, '|');
        std::getline(fields, en, '|');
        std::getline(fields, my, '|');
        std::getline(fields, cn, '|');
        words[en] = {room, {{"en", en}, {"my", my}, {"cn", cn}}};
    }
    return words;
}

// Which answer button glows in a dump, 0 for none; -1 when more than one does.
int litAnswer(const Json& dump) {
    // A second glowing button turns the number into -1, and a third keeps it there, because -1
    // also counts as true.
    int lit = 0;
    for (int i = 0; i < 4; ++i) {
        const auto button = frontMost(dump, kAnswers[i]);
        if (button && (*button)["image"] == "quiz/quiz_answer_lit.png") lit = lit ? -1 : i + 1;
    }
    return lit;
}

TEST_F(QuizFlow, TheQuestionThenEachAnswerIsHeardInTurnWhileItsButtonGlows) {
    const auto words = houseWords();
    ASSERT_EQ(words.size(), 30u);
    const std::pair<const char*, const char*> languages[] = {{"3", "en"}, {"4", "my"}, {"5", "cn"}};
    for (const auto& [stored, code] : languages) {
        SCOPED_TRACE(code);
        store({{"Living Hall", "6"},
               {"Bedroom", "6"},
               {"Bathroom", "6"},
               {"Kitchen", "6"},
               {"Garden", "6"},
               {"languageValue", stored}});
        // A dump every 100 ms while the question and its answers are read; then the picture is
        // tapped and it is all read again.
        std::string script = "tap-on Quiz\n";
        // Dumps at 100, 200 and so on up to 9000 ms. The tap on the picture comes at 9000, right
        // after the last of them, so the dumps cover just the first reading.
        for (int i = 0; i < 90; ++i) script += "wait 100\ndump\n";
        script += "tap 252 465\nwait 9000\n";
        auto r = run(script);
        ASSERT_EQ(r.status(), 0) << r.raw();
        const auto dumps = r.dumps();
        std::vector<std::string> expected;
        for (int i = 0; i < 4; ++i) {
            // The label is the English word whatever language is read, so it serves as the key;
            // the room and the word in the current language then give the file, in the shape of
            // Living Hall/Sofa-en.mp3.
            const std::string label = frontMost(dumps.at(0), kAnswers[i]).value()["label"];
            ASSERT_TRUE(words.contains(label)) << label;
            const HouseWord& word = words.at(label);
            expected.push_back(word.room + "/" + word.byCode.at(code) + "-" + code + ".mp3");
        }
        // The sounds after the menu's click: the question at 800 ms, then the four answers in
        // the order of their buttons, each after the one before; the same again after the tap
        // on the picture at 9000 ms.
        std::vector<Json> heard;
        for (const auto& s : r.events("sound")) {
            if (s["file"] != "Sound/enterMenu.mp3") heard.push_back(s);
        }
        ASSERT_EQ(heard.size(), 10u) << r.raw();
        for (int round = 0; round < 2; ++round) {
            const auto* line = &heard[round * 5];
            const std::string question = line[0]["file"];
            EXPECT_EQ(question.rfind("Sound/prompts/", 0), 0u) << question;
            EXPECT_NE(question.find("-" + std::string(code) + ".mp3"), std::string::npos);
            EXPECT_EQ(line[0]["t"], round == 0 ? 800 : 9000);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(line[i + 1]["file"], expected[i]) << i;
                EXPECT_GT(line[i + 1]["t"].get<double>(), line[i]["t"].get<double>()) << i;
            }
        }
        // While an answer is read its button glows, and no other.
        for (const auto& dump : dumps) {
            const double t = dump["t"];
            // The answer being read is the last one whose sound has started by t, or 0 while only
            // the question is heard. If the first two answers started at 2000 and 3000, t = 2500
            // would give 1.
            int reading = 0;
            for (int i = 0; i < 4; ++i) {
                if (t >= heard[i + 1]["t"].get<double>()) reading = i + 1;
            }
            // The fourth answer has no following sound to mark its end, so its glow is not checked
            // at each dump; the check after the loop asks only that it is out by 9000 ms.
            if (reading < 4) {
                EXPECT_EQ(litAnswer(dump), reading) << "at " << t;
            }
        }
        EXPECT_EQ(litAnswer(dumps.back()), 0);
    }
}

TEST_F(QuizFlow, AnAnswerIsChosenWithOneTapWhileTheAnswersAreReadAndTheReadingStops) {
    auto r = run("tap-on Quiz\nwait 2500\ntap-on thirdAnswerButton\nwait 100\ndump\nwait 5000\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.countPrinted("quiz: thirdAnswerButton tapped on question 1"), 1);
    EXPECT_EQ(litAnswer(r.lastDump()), 0);
    // Nothing is read after the chosen sound until the next question comes at 2000 ms.
    for (const auto& s : r.events("sound")) {
        const double t = s["t"];
        // Both limits are left out: at 2500 the chosen sound itself plays, and at 4500 the next
        // question may begin to be read.
        if (t > 2500 && t < 2500 + 2000) {
            ADD_FAILURE() << "heard after choosing: " << s.dump();
        }
    }
}

}  // namespace
}  // namespace lv::test::e2e
