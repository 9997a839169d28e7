/*
 * Drives the app with short scripts of taps, waits and dumps, then checks what each run left
 * behind: the dumped elements, the sound and scene events, the console lines and the rows of the
 * database. Waits are relative while dumps are looked up by absolute clock time, so a test has to
 * add up its waits to know when a dump falls; a tap itself takes no time. Runs within one test
 * share the same database, so a later run sees what an earlier one stored, unless `store` lays
 * down new rows first. Elements are listed back to front, which is why the last one counts as
 * lying in front.
 */
#include <cmath>
#include <sstream>

#include "tests/e2e/e2e_support.h"
#include "tests/e2e/room_tables.h"

namespace lv::test::e2e {
namespace {

using RoomsFlow = E2E;

// Tint of an object button that has not been tapped yet; a tap that counts turns it into
// `kNoTint`.
const Json kNotDone = Json::parse("[80,80,80,250]");
const Json kNoTint = Json::parse("[255,255,255,255]");

std::string waitMs(double ms) {
    std::ostringstream s;
    s << "wait " << ms << "\n";
    return s.str();
}

// Into a room from the menu, with the rooms before it finished, and on to the moment every
// object button has slid in.
std::string intoRoom(const std::string& room) {
    // The sixth and last button starts at 2250 ms and takes 400 ms, so it rests at 2650; 3000 is
    // safely past that and gives later dumps a round base time. The menu label can differ from the
    // room's name: the Living Hall is tapped as "Living Room".
    return "tap-on " + menuLabel(room) + "\nwait 3000\n";
}

// Reads a field as a double so that it can be used in arithmetic and compared with the tables
// whether it was written as 128 or 650.24. The field must be present in the element.
double num(const Json& e, const char* field) {
    return e[field].get<double>();
}

// Three runs on one store. The first stops one millisecond before the tutorial is due and so
// leaves no row for it, which means that the second run still gets to show it.
TEST_F(RoomsFlow, LivingHallTutorialComesAtTwoSecondsAndWritesItsRowThen) {
    auto early = run("tap-on Living Room\nwait 1999\ndump\n");
    EXPECT_FALSE(shows(early.lastDump(), "Menu/Scene_tutorial.png"));
    for (const auto& row : sceneRows(db())) EXPECT_NE(row.name, "scenetutorial");

    // The waits add up to dumps at 2000, 3600 and 8600 ms: the tutorial just created, fully faded
    // in, and over.
    auto r = run("tap-on Living Room\nwait 2000\ndump\nwait 1600\ndump\nwait 5000\ndump\n");
    auto rows = sceneRows(db());
    // Seven rows exist before the tutorial; its own is the eighth, with id 8. The size is asserted
    // first because `rows[7]` is read next.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[7], (SceneRow{8, "scenetutorial", "1", "text"}));
    const char* elements[] = {"Menu/Scene_tutorial.png",
                              "Menu/circle.png",
                              "Menu/arrow2.png",
                              "Menu/arrow3.png",
                              "Menu button",
                              "Item Button",
                              "Change to other language button",
                              "Tap to skip"};
    // All eight parts have to exist at 2000 ms already, though still transparent. At 8600 ms a
    // part may either be removed or remain with alpha 0; both count as gone.
    for (const char* e : elements) {
        ASSERT_TRUE(shows(r.dumpAt(2000), e)) << e;
        EXPECT_EQ(frontMost(r.dumpAt(2000), e).value()["alpha"], 0) << e;
        EXPECT_EQ(frontMost(r.dumpAt(3600), e).value()["alpha"], 1) << e;
        auto gone = frontMost(r.dumpAt(8600), e);
        EXPECT_TRUE(!gone || (*gone)["alpha"] == 0) << e;
    }
    // The row written by the second run is read back here, so the tutorial stays away although the
    // clock passes 2000 ms, and no second row is added.
    auto again = run("tap-on Living Room\nwait 4000\ndump\n");
    EXPECT_FALSE(shows(again.lastDump(), "Menu/Scene_tutorial.png"));
    EXPECT_EQ(sceneRows(db()).size(), 8u);
}

// One tap has to do two things: dismiss the tutorial and still reach the sofa's button beneath it.
TEST_F(RoomsFlow, TutorialTouchIsNotConsumed) {
    // At 3000 ms the tutorial is up and the sofa's button has slid in under it.
    auto r = run("tap-on Living Room\nwait 3000\ntap-on Living Hall/icon_sofa.png\ndump\n");
    EXPECT_FALSE(shows(r.lastDump(), "Menu/Scene_tutorial.png"));
    // The click, the tutorial's reading at 2 s, then the word.
    ASSERT_EQ(r.events("sound").size(), 3u);
    EXPECT_EQ(r.events("sound")[2]["file"], "Living Hall/Sofa-en.mp3");
}

// Samples the whole entrance of the room in a single run. The script is built from a sorted list
// of absolute times, and the same times are used afterwards to fetch the dumps.
TEST_F(RoomsFlow, EntranceTimings) {
    std::string script = "tap-on Living Room\ndump\nwait 750\ndump\nwait 500\ndump\n";
    // Clock time the script has reached so far: 750 + 500. Each later wait is the distance from
    // here to the next stop.
    double now = 1250;
    std::vector<double> stops;
    // Button p starts 50 ms after the one before it and slides for 400 ms. It is sampled at its
    // start, halfway and at its end: button 3 at 2100, 2300 and 2500.
    for (int p = 1; p <= 6; ++p) {
        const double start = 2000 + 50 * (p - 1);
        for (double t : {start, start + 200, start + 400}) stops.push_back(t);
    }
    // Extra times for the two word checks. Both are already among the button times (2250 is the
    // start of button 6, 2500 the end of button 3), but listing them keeps the word checks
    // independent of the button timing.
    stops.push_back(2250);
    stops.push_back(2500);
    // Sorting keeps every wait from being negative. Removing duplicates leaves one dump per time;
    // 2200, for example, is both the middle of button 1 and the start of button 5.
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (double t : stops) {
        script += waitMs(t - now) + "dump\n";
        now = t;
    }
    auto r = run(script);
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto at0 = r.dumpAt(0);
    EXPECT_EQ(frontMost(at0, "languageButton").value()["alpha"], 1);
    EXPECT_EQ(frontMost(at0, "languageButton").value()["label"], "English");
    EXPECT_EQ(frontMost(at0, "Menu").value()["alpha"], 0);
    EXPECT_EQ(frontMost(r.dumpAt(750), "Menu").value()["alpha"], 0.5);
    // The still pictures fade in after the Menu button does: they are half visible at 1250 ms, the
    // button already at 750.
    for (const char* still : {"Living Hall/big_picture.png", "rightpage.png", "binder.png",
                              "Living Hall/normalLamp.png", "Living Hall/normalSofa.png"}) {
        EXPECT_EQ(frontMost(at0, still).value()["alpha"], 0) << still;
        EXPECT_EQ(frontMost(r.dumpAt(1250), still).value()["alpha"], 0.5) << still;
    }
    EXPECT_EQ(frontMost(r.dumpAt(2250), "Sofa").value()["alpha"], 0.5);
    EXPECT_EQ(frontMost(r.dumpAt(2500), "Television").value()["alpha"], 1);
    // Indexed by position minus one. Odd positions slide into the left column, from 1280 to
    // 650.24, and even ones into the right, from 1792 to 896. Only the middle row, positions 3 and
    // 4, also moves down, from 341.33 to 403.1.
    const double startX[] = {1280, 1792, 1280, 1792, 1280, 1792};
    const double startY[] = {165.16, 165.16, 341.33, 341.33, 640, 640};
    const double endX[] = {650.24, 896, 650.24, 896, 650.24, 896};
    const double endY[] = {165.16, 165.16, 403.1, 403.1, 640, 640};
    for (int p = 1; p <= 6; ++p) {
        const std::string icon = iconOf("Living Hall", p);
        const double start = 2000 + 50 * (p - 1);
        auto a = frontMost(r.dumpAt(start), icon).value();
        EXPECT_EQ(num(a, "x"), startX[p - 1]) << p;
        EXPECT_EQ(num(a, "y"), startY[p - 1]) << p;
        EXPECT_EQ(num(a, "alpha"), 0) << p;
        EXPECT_EQ(a["tint"], kNotDone) << p;
        auto b = frontMost(r.dumpAt(start + 200), icon).value();
        // Halfway in time must be halfway in space, so the slide is linear: button 1 is at (1280 +
        // 650.24) / 2 = 965.12. The tolerance covers midpoints with more decimals than the tables,
        // such as 372.215 for the y of button 3.
        EXPECT_NEAR(num(b, "x"), (startX[p - 1] + endX[p - 1]) / 2, 0.01) << p;
        EXPECT_NEAR(num(b, "y"), (startY[p - 1] + endY[p - 1]) / 2, 0.01) << p;
        EXPECT_EQ(num(b, "alpha"), 0.5) << p;
        auto c = frontMost(r.dumpAt(start + 400), icon).value();
        EXPECT_EQ(num(c, "x"), endX[p - 1]) << p;
        EXPECT_EQ(num(c, "y"), endY[p - 1]) << p;
        EXPECT_EQ(num(c, "alpha"), 1) << p;
        EXPECT_EQ(num(c, "w"), 128);
    }
}

// Yields three dumps: before any tap, after four of the five required objects, and back on the
// menu. Object 5 is left out on purpose, since the room must finish without it.
TEST_F(RoomsFlow, LivingHallFinishedBySofaCabinetCurtainLampTelevision) {
    auto r = run(intoRoom("Living Hall") + "dump\n" + tapObjects("Living Hall", {1, 2, 3, 4}) +
                 "dump\n" + tapObjects("Living Hall", {6}) + "tap-on Menu\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    // Printed by the fifth required tap and not by the four before it.
    EXPECT_EQ(r.countPrinted("You have done this scene"), 1);
    auto rows = sceneRows(db());
    for (const auto& row : rows) {
        if (row.name == "Living Hall") {
            // Joining value and type checks both at once: progress has to be stored as the integer
            // 6, not as the text "6".
            EXPECT_EQ(row.value + "/" + row.type, "6/integer");
        }
    }
    EXPECT_EQ(r.lastDump()["scene"], "menu");
    // Finishing a room opens just the next one; the Bathroom, two rooms on, keeps its lock.
    EXPECT_EQ(frontMost(r.lastDump(), "Bedroom").value()["image"], "Menu/bedroom.png");
    EXPECT_EQ(frontMost(r.lastDump(), "Bathroom").value()["image"], "Menu/bathroom_lock.png");
    // Tints: dark before, own colours once tapped; the telephone stays dark.
    const auto mid = r.dumps().at(1);
    // `mid` was taken after objects 1 to 4 but before 6, so it shows a tapped and an untapped
    // button side by side.
    EXPECT_EQ(frontMost(mid, iconOf("Living Hall", 1)).value()["tint"], kNoTint);
    EXPECT_EQ(frontMost(mid, iconOf("Living Hall", 6)).value()["tint"], kNotDone);
    // The finishing tap cheers; "Well done!" would follow the word, but the room is left
    // first. The menu opens the Bedroom's lock.
    std::vector<std::string> sounds;
    // The order follows the clock: the click on the menu, the tutorial at 2000 ms, the words from
    // 3000 ms on, the cheer after the last word, and the unlocking once the menu is back.
    for (const auto& s : r.events("sound")) sounds.push_back(s["file"]);
    EXPECT_EQ(sounds, (std::vector<std::string>{
                          "Sound/enterMenu.mp3", "Sound/prompts/room-tutorial-en.mp3",
                          "Living Hall/Sofa-en.mp3", "Living Hall/Cabinet-en.mp3",
                          "Living Hall/Curtain-en.mp3", "Living Hall/Lamp-en.mp3",
                          "Living Hall/Television-en.mp3", "Sound/cheer.mp3", "Sound/unlock.mp3"}));
    // The banner is hidden before the menu is built.
    bool hidden = false;
    for (const auto& line : r.result.lines) {
        if (line.value("event", "") == "banner" && line.value("action", "") == "hide") {
            hidden = true;
        }
        // The app also reports a menu scene at time 0, when it starts. Only a later one is the
        // return from the room, and by then the hide event must already have been seen in the
        // lines above it.
        if (line.value("event", "") == "scene" && line.value("name", "") == "menu" &&
            line["t"].get<double>() > 0) {
            EXPECT_TRUE(hidden);
        }
    }
    EXPECT_TRUE(hidden);
}

TEST_F(RoomsFlow, EveryRoomIsFinishedByObjects12346AndUnlocksTheNext) {
    for (const auto& room : roomNames()) {
        // Four of the five required plus object 5 never finish the room.
        store(finishedBefore(room));
        // Five taps in all, as many as finishing takes, but object 5 stands in for 6. That tells a
        // check for particular objects from a mere count of taps.
        auto partial = run(intoRoom(room) + tapObjects(room, {1, 2, 3, 4, 5}) +
                           "tap-on Menu\nwait 600\ndump\n");
        EXPECT_FALSE(partial.printed("You have done this scene")) << room;
        EXPECT_EQ(frontMost(partial.lastDump(), unlocks(room))
                          .value()["image"]
                          .get<std::string>()
                          .find("_lock") != std::string::npos,
                  true)
            << room;
        // Continues on the store the partial run left. The required objects are tapped in reverse,
        // with 5 left out, so the result cannot depend on their order.
        auto r = run(intoRoom(room) + tapObjects(room, {6, 4, 3, 2, 1}) +
                     "tap-on Menu\nwait 600\ndump\n");
        ASSERT_EQ(r.status(), 0) << room << r.raw();
        EXPECT_TRUE(r.printed("You have done this scene")) << room;
        for (const auto& row : sceneRows(db())) {
            if (row.name == room) {
                EXPECT_EQ(row.value + "/" + row.type, "6/integer") << room;
            }
        }
        // The picture's name carries the state of the lock: a locked card's image contains
        // "_lock", an open one's does not.
        const auto next = frontMost(r.lastDump(), unlocks(room));
        ASSERT_TRUE(next) << room;
        EXPECT_EQ((*next)["image"].get<std::string>().find("_lock"), std::string::npos) << room;
    }
}

// A store that has lost the Bedroom's row: finishing the Bedroom writes the row, and the
// Bathroom opens, then and in the next run.
TEST_F(RoomsFlow, FinishingARoomWhoseRowIsGoneStillUnlocksTheNext) {
    // The rows are laid down complete and one is then deleted, so an update of the existing row
    // would find nothing to change; the progress has to be inserted.
    store(finishedBefore("Bedroom"));
    execSql(db(), "DELETE FROM sceneData WHERE sceneName='Bedroom'");
    auto r = run(intoRoom("Bedroom") + tapObjects("Bedroom", {1, 2, 3, 4, 6}) +
                 "tap-on Menu\nwait 600\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_TRUE(r.printed("You have done this scene"));
    EXPECT_EQ(frontMost(r.lastDump(), "Bathroom").value()["image"], "Menu/bathroom.png");
    const auto rows = sceneRows(db());
    ASSERT_FALSE(rows.empty());
    // The new row comes last with id 8, after the seven ids of the full store, instead of taking
    // its old place.
    EXPECT_EQ(rows.back(), (SceneRow{8, "Bedroom", "6", "integer"}));
    // No taps here: the open card can only come from what the previous run stored.
    auto later = run("dump\n");
    EXPECT_EQ(frontMost(later.lastDump(), "Bathroom").value()["image"], "Menu/bathroom.png");
}

// Every step is a run of its own on the same store, so the label found on entering proves that the
// previous run's choice was saved and read back. The stored value goes from 3 to 4, 5 and back to
// 3.
TEST_F(RoomsFlow, ThreeLanguageChangesStore453AndFollowTheWords) {
    struct Step {
        int stored;
        const char* label;
        const char* cabinet;
        const char* sound;
    };
    // Each row holds the value stored after the tap, the new button label, the word for object 2
    // and the sound file that word must play.
    const Step steps[] = {{4, "Malay", "Kabinet", "Living Hall/Kabinet-my.mp3"},
                          {5, "Chinese", "柜子", "Living Hall/柜子-cn.mp3"},
                          {3, "English", "Cabinet", "Living Hall/Cabinet-en.mp3"}};
    std::string before = "English";
    for (const auto& step : steps) {
        // Dumps at 3000, 3250 and 3500 ms. The first is taken just before the language tap and
        // still shows the old label.
        auto r = run(intoRoom("Living Hall") +
                     "dump\ntap-on languageButton\nwait 250\ndump\n"
                     "wait 250\ndump\n" +
                     tapObjects("Living Hall", {2}));
        ASSERT_EQ(r.status(), 0) << r.raw();
        EXPECT_EQ(frontMost(r.dumpAt(3000), "languageButton").value()["label"], before);
        EXPECT_TRUE(
            r.printed("Language VALUE ==== ON CHANGE LANGUAGE() " + std::to_string(step.stored)))
            << step.stored;
        // Halfway through the change the new text is already in place but transparent; by 3500 ms
        // it has faded in. The old word is therefore never replaced while visible at this point.
        const auto relabelled = r.dumpAt(3250);
        EXPECT_EQ(frontMost(relabelled, "languageButton").value()["label"], step.label);
        auto word = frontMost(relabelled, "wordLabel2");
        ASSERT_TRUE(word);
        EXPECT_EQ((*word)["text"], step.cabinet);
        EXPECT_EQ((*word)["alpha"], 0);
        EXPECT_EQ(frontMost(r.dumpAt(3500), "wordLabel2").value()["alpha"], 1);
        // The cabinet is tapped last, so its word is the last sound of the run.
        EXPECT_EQ(r.events("sound").back()["file"], step.sound);
        for (const auto& row : sceneRows(db())) {
            if (row.name == "languageValue") {
                EXPECT_EQ(row.value, std::to_string(step.stored));
                EXPECT_EQ(row.type, "integer");
            }
        }
        before = step.label;
    }
}

// Taps the sofa again while its first animation is still running, at frame 3. The old sprite has
// to give way to a single new one that begins at frame 1.
TEST_F(RoomsFlow, SecondTapReplacesTheSpriteFromItsFirstEntry) {
    auto r = run(intoRoom("Living Hall") +
                 "tap-on Living Hall/icon_sofa.png\nwait 500\ndump\n"
                 "tap-on Living Hall/icon_sofa.png\ndump\nwait 2500\ndump\n");
    // Elements without a sheet fall back to an empty string and are not counted; each match adds 1
    // to the sum.
    auto count = [](const Json& dump) {
        int n = 0;
        for (const auto& e : dump["elements"])
            n += e.value("sheet", "") == "Living Hall/sofa_animated.png";
        return n;
    };
    // Taken by index and not with `dumpAt`, since the first two dumps share the clock time 3500,
    // one on either side of the second tap.
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(sprite(dumps[0], "Living Hall/sofa_animated.png").value()["frame"], 3);
    EXPECT_EQ(count(dumps[1]), 1);
    EXPECT_EQ(sprite(dumps[1], "Living Hall/sofa_animated.png").value()["frame"], 1);
    EXPECT_EQ(sprite(dumps[2], "Living Hall/sofa_animated.png").value()["frame"], 5);
    // Restarting the animation must not bring the still sofa back behind the sprite.
    EXPECT_EQ(frontMost(dumps[2], "Living Hall/normalSofa.png").value()["alpha"], 0);
    // The wiggle ran again and ends upright.
    EXPECT_EQ(frontMost(dumps[2], iconOf("Living Hall", 1)).value()["rotation"], 0);
}

// The dumps fall 200, 400, 800 and 2000 ms after the tap: halfway to -5, at -5, swung over to 5,
// and upright again.
TEST_F(RoomsFlow, WiggleRotations) {
    auto r = run(intoRoom("Living Hall") + "tap-on Living Hall/icon_lamp.png\n" +
                 "wait 200\ndump\nwait 200\ndump\nwait 400\ndump\nwait 1200\ndump\n");
    const double expected[] = {-2.5, -5, 5, 0};
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(frontMost(dumps[i], iconOf("Living Hall", 4)).value()["rotation"], expected[i])
            << i;
    }
    // The lamp's still picture stays; its sprite plays in front, 3 right and 1 up.
    EXPECT_EQ(frontMost(dumps[0], "Living Hall/normalLamp.png").value()["alpha"], 1);
}

// Every sprite object shows the frames of its table, entry by entry, pass by pass, then holds
// the last one.
TEST_F(RoomsFlow, SpriteFrameOrdersFollowTheTables) {
    // Each table row gets its own store and its own run, so no sprite from another object can be
    // in the way.
    for (const auto& row : spriteRows()) {
        const std::string sheet = row.room + "/" + row.sheet;
        store(finishedBefore(row.room));
        // Time one entry of the frame table stays on screen: the length of a pass shared equally
        // among its entries.
        const double entry = row.passMs / row.order.size();
        std::string script = intoRoom(row.room) + "tap-on " + iconOf(row.room, row.position) + "\n";
        std::vector<int> expected;
        double now = 0;
        for (int pass = 0; pass < row.passes; ++pass) {
            for (std::size_t i = 0; i < row.order.size(); ++i) {
                // Aims at the middle of an entry, where a small timing difference cannot show the
                // neighbouring frame. With a pass of 1000 ms and three entries the samples fall at
                // 166.67, 500 and 833.33. Rounding to two decimals keeps the waits short enough to
                // be written out exactly.
                const double t = std::round((pass * row.passMs + (i + 0.5) * entry) * 100) / 100;
                script += waitMs(t - now) + "dump\n";
                now = t;
                expected.push_back(row.order[i]);
            }
        }
        // One more look a second after the last pass, when the sprite must still be there holding
        // its final entry.
        script += waitMs(row.passes * row.passMs + 1000 - now) + "dump\n";
        expected.push_back(row.order.back());
        auto r = run(script);
        ASSERT_EQ(r.status(), 0) << sheet << r.raw();
        const auto dumps = r.dumps();
        ASSERT_EQ(dumps.size(), expected.size()) << sheet;
        std::vector<int> shown;
        for (const auto& d : dumps) {
            auto s = sprite(d, sheet);
            // 0 stands for a sprite that is not there, so a missing one shows up in the compared
            // lists at its place in the sequence instead of stopping the test.
            shown.push_back(s ? (*s)["frame"].get<int>() : 0);
        }
        EXPECT_EQ(shown, expected) << sheet;
        auto last = sprite(dumps.back(), sheet);
        ASSERT_TRUE(last) << sheet;
        EXPECT_EQ(num(*last, "x"), row.x) << sheet;
        EXPECT_EQ(num(*last, "y"), row.y) << sheet;
        EXPECT_EQ((*last)["alpha"], 1) << sheet;
        // An empty `stillHidden` means the table names no still picture to check; otherwise that
        // picture must be transparent while the sprite stands in for it.
        if (!row.stillHidden.empty()) {
            EXPECT_EQ(frontMost(dumps.back(), row.room + "/" + row.stillHidden).value()["alpha"], 0)
                << sheet;
        }
        // The sprite lies in front of everything the room had at creation.
        const auto& elements = dumps.back()["elements"];
        EXPECT_EQ(elements.back().value("sheet", ""), sheet) << sheet;
    }
}

// A blink takes 2000 ms, one second up and one down, so three of them end at 6000 ms. Thirteen
// dumps 500 ms apart cover the span from 0 to 6000 inclusive.
TEST_F(RoomsFlow, BedroomOverlayBlinksThreeTimesAndEndsTransparent) {
    store(finishedBefore("Bedroom"));
    std::string script = intoRoom("Bedroom") + "dump\ntap-on Bedroom/icon_bed.png\n";
    // The dump comes before the wait, so the first one shows the overlay at the very moment of the
    // tap.
    for (int i = 0; i < 13; ++i) script += "dump\nwait 500\n";
    auto r = run(script);
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 14u);
    auto overlay = frontMost(dumps[0], "Bedroom/overlay_bed.png");
    ASSERT_TRUE(overlay);
    EXPECT_EQ((*overlay)["alpha"], 0);
    EXPECT_EQ(num(*overlay, "w"), 390.5);
    EXPECT_EQ(num(*overlay, "h"), 464);
    const double alpha[] = {0, 0.5, 1, 0.5, 0, 0.5, 1, 0.5, 0, 0.5, 1, 0.5, 0};
    for (int i = 0; i < 13; ++i) {
        // Shifted by one because `dumps[0]` was taken before the tap.
        auto o = frontMost(dumps[i + 1], "Bedroom/overlay_bed.png").value();
        EXPECT_EQ(num(o, "alpha"), alpha[i]) << i * 500;
        EXPECT_EQ(o["tint"], Json::parse("[255,255,255,50]"));
    }
    // The bed is animated by its overlay alone; no sprite may be left among the elements.
    for (const auto& e : dumps.back()["elements"]) EXPECT_NE(e.value("kind", ""), "sprite");
}

// Taps through more than one full cycle, then leaves for the menu and enters again to see where
// the pattern starts.
TEST_F(RoomsFlow, PatternCyclesRunInOrderAndRestartAtTwo) {
    struct Cycle {
        std::string room;
        int position;
        std::string prefix;
        std::vector<int> shown;  // at entry, then after each tap
    };
    const Cycle cycles[] = {{"Bedroom", 2, "Bedroom/blanket_pattern", {2, 3, 1, 2, 3, 1}},
                            {"Garden", 4, "Garden/house_pattern", {2, 1, 2, 1, 2}}};
    for (const auto& c : cycles) {
        store(finishedBefore(c.room));
        std::string script = intoRoom(c.room) + "dump\n";
        // Starts at 1 because `shown[0]` is the picture on entry, which needs no tap.
        for (std::size_t i = 1; i < c.shown.size(); ++i) {
            script += "tap-on " + iconOf(c.room, c.position) + "\ndump\nwait 100\n";
        }
        // The blanket was left at pattern 1, so finding 2 on the return shows a restart rather
        // than a remembered place.
        script += "tap-on Menu\nwait 600\n" + intoRoom(c.room) + "dump\n";
        auto r = run(script);
        ASSERT_EQ(r.status(), 0) << r.raw();
        const auto dumps = r.dumps();
        ASSERT_EQ(dumps.size(), c.shown.size() + 1);
        for (std::size_t i = 0; i < dumps.size(); ++i) {
            // The dump after the last tap belongs to the second visit, for which 2 is expected.
            const int want = i < c.shown.size() ? c.shown[i] : 2;
            int pictures = 0;
            std::string seen;
            for (const auto& e : dumps[i]["elements"]) {
                const std::string image = e.value("image", "");
                // True only when the name begins with the prefix; the number and extension follow
                // it.
                if (image.rfind(c.prefix, 0) == 0) {
                    ++pictures;
                    seen = image;
                }
            }
            // Exactly one pattern may be present: a tap has to remove the old picture as well as
            // add the new one.
            EXPECT_EQ(pictures, 1) << c.room << " step " << i;
            EXPECT_EQ(seen, c.prefix + std::to_string(want) + ".png") << c.room << " step " << i;
            // After a tap the new picture is the last element, in front of the rest, and fully
            // visible without a fade. The dumps on entry are left out, as the picture then lies in
            // its normal place.
            if (i > 0 && i < c.shown.size()) {
                EXPECT_EQ(dumps[i]["elements"].back().value("image", ""), seen);
                EXPECT_EQ(dumps[i]["elements"].back()["alpha"], 1);
            }
        }
    }
}

TEST_F(RoomsFlow, HouseValueConsoleLines) {
    store(finishedBefore("Garden"));
    auto r = run(intoRoom("Garden") + tapObjects("Garden", {4, 4, 4, 4}));
    std::vector<std::string> lines;
    // Keeps only the house's lines, since the console also carries others, such as the one for the
    // language.
    for (const auto& l : r.console()) {
        if (l.rfind("House Value", 0) == 0) lines.push_back(l);
    }
    // "House Value" followed by the index, written like the language lines.
    const std::vector<std::string> literal = {"House Value1", "House Value0", "House Value1",
                                              "House Value0"};
    EXPECT_EQ(lines, literal);
}

// At 1450 ms the spoon's 0.9 fits a linear fade from 1000 to 1500, and the stove's 0.5 the same
// fade moved to 1200 to 1700.
TEST_F(RoomsFlow, KitchenStoveFadesInTwoHundredMillisecondsLater) {
    store(finishedBefore("Kitchen"));
    auto r = run("tap-on Kitchen\nwait 1450\ndump\nwait 250\ndump\n");
    EXPECT_EQ(frontMost(r.dumpAt(1450), "Kitchen/normalSpoon.png").value()["alpha"], 0.9);
    EXPECT_EQ(frontMost(r.dumpAt(1450), "Kitchen/normalStove.png").value()["alpha"], 0.5);
    EXPECT_EQ(frontMost(r.dumpAt(1700), "Kitchen/normalStove.png").value()["alpha"], 1);
}

// Four dumps per platform: one required object short, right at the finishing tap, after closing,
// and after tapping all required objects again.
TEST_F(RoomsFlow, GardenPopUpOnTheCompletingTapInFrontOfItsPictureAndOnlyOnce) {
    for (const char* platform : {"iPhone OS", "Mac OS X", "Plan 9"}) {
        store(finishedBefore("Garden"));
        auto r = run(intoRoom("Garden") + tapObjects("Garden", {1, 2, 3, 6}) + "dump\n" +
                         tapObjects("Garden", {4}, 0) + "dump\n" +
                         "tap-on SharePopup/close_button.png\ndump\n" +
                         tapObjects("Garden", {1, 2, 3, 4, 6}) + "dump\n",
                     platform);
        ASSERT_EQ(r.status(), 0) << platform << r.raw();
        const auto dumps = r.dumps();
        ASSERT_EQ(dumps.size(), 4u);
        EXPECT_FALSE(shows(dumps[0], "SharePopup/pop_upbg.png")) << platform;
        const auto& elements = dumps[1]["elements"];
        // Positions in the element list, -1 for not found. Comparing them checks the stacking: the
        // panel over the house, then its button, heading and two lines of text.
        int house = -1, panel = -1, close = -1, heading = -1, line1 = -1, line2 = -1, wide = -1;
        for (int i = 0; i < static_cast<int>(elements.size()); ++i) {
            const auto& e = elements[i];
            // The finishing tap is on the house itself and swaps pattern 2 for pattern 1. The
            // panel must come after this new picture, or the house would cover it.
            if (e.value("image", "") == "Garden/house_pattern1.png") house = i;
            if (e.value("image", "") == "SharePopup/pop_upbg.png") panel = i;
            if (e.value("image", "") == "SharePopup/close_button.png") close = i;
            if (e.value("image", "") == "SharePopup/congratulations.png") heading = i;
            if (e.value("text", "") == "You have unlocked all") line1 = i;
            if (e.value("text", "") == "the scenes in Ostrelle") line2 = i;
            if (e.value("image", "") == "SharePopup/shareFacebook.png") wide = i;
        }
        EXPECT_GE(house, 0) << platform;
        EXPECT_GT(panel, house) << platform;
        EXPECT_GT(close, panel) << platform;
        EXPECT_GT(heading, close) << platform;
        EXPECT_GT(line1, heading) << platform;
        EXPECT_GT(line2, line1) << platform;
        const std::string p = platform;
        // The wide button depends on the platform: sharing on "iPhone OS", closing on "Mac OS X",
        // and none at all on a name the app has no case for.
        if (p == "Plan 9") {
            EXPECT_EQ(wide, -1);
        } else {
            // Asserted rather than expected, because `wide` is used as an index next and must not
            // be -1.
            ASSERT_GT(wide, line2) << platform;
            EXPECT_EQ(elements[wide]["label"],
                      p == "iPhone OS" ? "Share to Facebook" : "Close this");
            EXPECT_EQ(elements[wide]["size"], 18);
        }
        EXPECT_FALSE(shows(dumps[2], "SharePopup/pop_upbg.png")) << platform;
        EXPECT_FALSE(shows(dumps[3], "SharePopup/pop_upbg.png")) << platform;
        // One line for the finishing tap and one for each of the five required objects tapped
        // again: once a room is done, such taps print it anew, though the pop-up stays away.
        EXPECT_EQ(r.countPrinted("You have done this scene"), 6);
    }
}

// On a desktop platform the wide button only closes the pop-up: no sign-in is started and the
// Garden stays open.
TEST_F(RoomsFlow, GardenPopUpCloseLabelClosesOnDesktop) {
    store(finishedBefore("Garden"));
    auto r = run(
        intoRoom("Garden") + tapObjects("Garden", {1, 2, 3, 4, 6}) + "tap-on Close this\ndump\n",
        "Win");
    EXPECT_FALSE(shows(r.lastDump(), "SharePopup/pop_upbg.png"));
    EXPECT_TRUE(r.events("signin").empty());
    EXPECT_EQ(r.lastDump()["scene"], "Garden");
}

// The sound events of a run at one clock time, in order.
std::vector<std::string> soundsAt(const AppRun& r, double t) {
    // Times are compared exactly, which works for the whole milliseconds that the scripts add up
    // to, such as 3400.
    std::vector<std::string> files;
    for (const auto& s : r.events("sound")) {
        if (s["t"].get<double>() == t) files.push_back(s["file"]);
    }
    return files;
}

long countSounds(const AppRun& r, const std::string& file) {
    long n = 0;
    for (const auto& s : r.events("sound")) n += s["file"] == file;
    return n;
}

// Runs the same visit once per stored language. Objects 6 and 1 are tapped again after the finish
// to show that the celebration does not repeat.
TEST_F(RoomsFlow, TheFinishingTapCheersShowsStarsAndSaysWellDoneInTheRoomsLanguage) {
    const std::pair<const char*, const char*> languages[] = {{"3", "en"}, {"4", "my"}, {"5", "cn"}};
    for (const auto& [stored, code] : languages) {
        auto rows = finishedBefore("Bedroom");
        // Adds the language to the rows of the finished rooms, so the app starts in it without a
        // tap on the language button.
        rows.emplace_back("languageValue", stored);
        store(rows);
        // Taps at 3000, 3100, 3200 and 3300; the finishing one at 3400.
        auto r = run(intoRoom("Bedroom") + tapObjects("Bedroom", {1, 2, 3, 4}) + "tap-on " +
                     iconOf("Bedroom", 6) + "\ndump\nwait 1300\ndump\nwait 2000\n" +
                     tapObjects("Bedroom", {6, 1}) + "wait 3000\n");
        ASSERT_EQ(r.status(), 0) << r.raw();
        const auto at = soundsAt(r, 3400);
        // Two sounds share the finishing tap's time: the word of the object first, then the cheer.
        ASSERT_EQ(at.size(), 2u) << code << r.raw();
        EXPECT_EQ(at[1], "Sound/cheer.mp3") << code;
        // "Well done!" once the word of the finishing tap has been said, and only once a visit.
        const std::string wellDone = std::string("Sound/prompts/well-done-") + code + ".mp3";
        ASSERT_EQ(countSounds(r, wellDone), 1) << code;
        EXPECT_EQ(countSounds(r, "Sound/cheer.mp3"), 1) << code;
        for (const auto& s : r.events("sound")) {
            if (s["file"] != wellDone) continue;
            EXPECT_GT(s["t"].get<double>(), 3400) << code;
            // The repeated taps only begin at 6700 ms (3400 + 1300 + 2000), so a "Well done!"
            // before 5400 can only belong to the finishing tap.
            EXPECT_LT(s["t"].get<double>(), 3400 + 2000) << code;
        }
        // The stars lie in front of the page, take no touch, and are gone 1.2 s later.
        const auto dumps = r.dumps();
        const auto stars = allOf(dumps.at(0), "celebrationStar");
        EXPECT_EQ(stars.size(), 12u) << code;
        for (const auto& star : stars) EXPECT_EQ(star["image"], "celebrationStar.png");
        EXPECT_TRUE(allOf(dumps.at(1), "celebrationStar").empty()) << code;
        // The finishing tap and the two repeated ones each print the line, while the cheer and
        // "Well done!" are heard once.
        EXPECT_EQ(r.countPrinted("You have done this scene"), 3) << code;
    }
}

// Finishes the Bedroom twice in one run. The first three dumps follow the Bathroom's lock 320, 600
// and 2000 ms after the tap on Menu; the fourth looks at the same 320 ms mark after the second
// finish.
TEST_F(RoomsFlow, BackOnTheMenuTheCardJustOpenedPlaysItsLockOpeningOnce) {
    store(finishedBefore("Bedroom"));
    auto r =
        run(intoRoom("Bedroom") + tapObjects("Bedroom", {1, 2, 3, 4, 6}) +
            "tap-on Menu\nwait 320\ndump\nwait 280\ndump\nwait 1400\ndump\n" + intoRoom("Bedroom") +
            tapObjects("Bedroom", {1, 2, 3, 4, 6}) + "tap-on Menu\nwait 320\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    const auto dumps = r.dumps();
    ASSERT_EQ(dumps.size(), 4u);
    // While the menu fades in the card still shows its lock, and shakes.
    const auto shaking = frontMost(dumps[0], "bathroomButton").value();
    EXPECT_EQ(shaking["image"], "Menu/bathroom_lock.png");
    EXPECT_NE(shaking["rotation"], 0);
    // As the fade ends it opens, upright, with a few stars about it that are soon gone.
    const auto open = frontMost(dumps[1], "bathroomButton").value();
    EXPECT_EQ(open["image"], "Menu/bathroom.png");
    EXPECT_EQ(open["rotation"], 0);
    EXPECT_FALSE(allOf(dumps[1], "celebrationStar").empty());
    EXPECT_TRUE(allOf(dumps[2], "celebrationStar").empty());
    // A room finished again opens nothing: its card was open already.
    EXPECT_EQ(frontMost(dumps[3], "bathroomButton").value()["image"], "Menu/bathroom.png");
    EXPECT_EQ(frontMost(dumps[3], "bathroomButton").value()["rotation"], 0);
    // The cheer belongs to each finishing visit, the unlocking only to the first.
    EXPECT_EQ(countSounds(r, "Sound/unlock.mp3"), 1);
    EXPECT_EQ(countSounds(r, "Sound/cheer.mp3"), 2);
    double menuAt = -1;
    for (const auto& e : r.events("scene")) {
        // Takes the first return to the menu: time 0 is the start of the app, and the check for a
        // negative `menuAt` keeps the second return from overwriting it.
        if (e["name"] == "menu" && e["t"].get<double>() > 0 && menuAt < 0) menuAt = e["t"];
    }
    ASSERT_GT(menuAt, 0);
    // Comparing the whole list also demands that nothing else sounds at that moment, half a second
    // after the menu appears.
    EXPECT_EQ(soundsAt(r, menuAt + 500), std::vector<std::string>{"Sound/unlock.mp3"});
}

// The tap comes 200 ms after the one on Menu, while the card would still show its lock. It must
// lead into the room all the same, and leaving the menu must drop the pending unlock sound, which
// the further 1000 ms would otherwise let through.
TEST_F(RoomsFlow, ACardTappedBeforeItsLockHasOpenedGoesToItsRoomAndIsHeardNoMore) {
    store(finishedBefore("Bedroom"));
    auto r = run(intoRoom("Bedroom") + tapObjects("Bedroom", {1, 2, 3, 4, 6}) +
                 "tap-on Menu\nwait 200\ntap-on Bathroom\nwait 1000\ndump\n");
    ASSERT_EQ(r.status(), 0) << r.raw();
    EXPECT_EQ(r.lastDump()["scene"], "Bathroom");
    EXPECT_EQ(countSounds(r, "Sound/unlock.mp3"), 0);
}

}  // namespace
}  // namespace lv::test::e2e
