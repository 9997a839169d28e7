#include <gtest/gtest.h>

#include "tests/progress/progress_db.h"
#include "tests/rooms/room_fixture.h"

namespace lv::test {
namespace {

constexpr double kReady = 2700;

// Part of a line is enough, so a test can ask for a file's name without fixing the rest of the
// message.
bool printedAbout(const RoomApp& app, const std::string& part) {
    for (const auto& line : app.console()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

// A room whose own row has gone (a seeding cut short, a file edited by hand) shows as not
// finished, and says so in the menu's words.
TEST(RoomBadInput, MissingOwnRowShowsTheRoomAsNotFinished) {
    RoomAssets assets;
    RoomApp app(assets);
    // Removed after the app is set up and before the room is entered, so that entering meets a
    // database without this row.
    execSql(app.dataDir() + "/data.db", "DELETE FROM sceneData WHERE sceneName='Bedroom'");
    app.enter("Bedroom");
    EXPECT_TRUE(printedAbout(app, "data.db: no row for Bedroom; it counts as not finished"));
    for (int p = 1; p <= 6; ++p) {
        // The dark tint on all six buttons is the look of objects not yet found.
        EXPECT_EQ(app.element("objectButton" + std::to_string(p))["tint"],
                  Json::array({80, 80, 80, 250}))
            << p;
    }
}

// Whatever is wrong with a word list, the room opens, its buttons work and it can be finished.
TEST(RoomBadInput, BrokenWordListsOpenTheRoomWithoutTheMissingWords) {
    const auto& bedroom = houseWords().at("Bedroom");
    struct Case {
        const char* what;
        std::optional<std::string> file;  // none: no file at all
        int wordsShown;                   // items whose label and sound survive
        bool overlay;
    };
    std::vector<WordFields> three(bedroom.begin(), bedroom.begin() + 3);
    std::vector<WordFields> noChinese = bedroom;
    for (auto& item : noChinese) item.resize(4);
    std::vector<WordFields> noOverlay = bedroom;
    noOverlay[0][5] = "left";
    std::string deep;
    for (int i = 0; i < 50000; ++i) deep += "<item>";
    for (int i = 0; i < 50000; ++i) deep += "</item>";
    const Case cases[] = {
        {"missing", std::nullopt, 0, false},
        {"malformed", "<words><item><icon>icon_bed.png</icon></words>", 0, false},
        {"not XML", "Bed, Katil, 床", 0, false},
        {"empty root", "<words/>", 0, false},
        {"three items", wordListXml(three), 3, true},
        {"no Chinese words nor overlay fields", wordListXml(noChinese), 6, false},
        {"overlay centre not a number", wordListXml(noOverlay), 6, false},
        {"nested 50,000 deep", deep, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RoomAssets assets;
        if (c.file) {
            assets.write("Bedroom", *c.file);
        } else {
            assets.remove("Bedroom");
        }
        RoomApp app(assets);
        app.enter("Bedroom");
        EXPECT_EQ(app.scene(), "Bedroom");
        EXPECT_TRUE(printedAbout(app, "Bedroom/data.xml"));
        EXPECT_EQ(app.count("overlay"), c.overlay ? 1 : 0);
        for (int p = 1; p <= 6; ++p) {
            const Json label = app.element("wordLabel" + std::to_string(p));
            const Json button = app.element("objectButton" + std::to_string(p));
            if (p <= c.wordsShown) {
                EXPECT_EQ(label["text"], houseWord("Bedroom", p)[2]) << p;
                EXPECT_EQ(button["image"], "Bedroom/" + houseWord("Bedroom", p)[0]) << p;
            } else {
                EXPECT_EQ(label["text"], "") << p;
                EXPECT_EQ(button.value("image", ""), "") << p;
            }
        }
        app.advanceTo(kReady);
        for (int p = 1; p <= 6; ++p) app.tapObject(p);
        // The words that could be found; the finishing tap's cheer comes all the same.
        std::size_t words = 0, cheers = 0;
        for (const auto& file : app.soundFiles()) {
            words += file.rfind("Sound/", 0) != 0;
            cheers += file == "Sound/cheer.mp3";
        }
        EXPECT_EQ(words, static_cast<std::size_t>(c.wordsShown));
        EXPECT_EQ(cheers, 1u);
        EXPECT_TRUE(app.printed("You have done this scene"));
        EXPECT_EQ(app.stored("Bedroom"), 6);
        // Chinese words missing: the labels go blank and nothing is spoken, nothing breaks.
        app.tapLanguage();
        app.tapLanguage();
        app.tapObject(3);
        app.advance(7000);
        EXPECT_EQ(app.scene(), "Bedroom");
    }
}

TEST(RoomBadInput, SpacesAndEntitiesReachTheLabelAndTheSoundName) {
    RoomAssets assets;
    auto items = houseWords().at("Kitchen");
    items[0][2] = " Salt &amp; Pepper ";
    // The fields are the icon, one left empty here, then the English, Malay and Chinese words, and
    // two for the overlay.
    items.push_back({"icon_extra.png", "", "Extra", "Lebih", "多", "", ""});
    assets.write("Kitchen", wordListXml(items));
    RoomApp app(assets);
    app.enter("Kitchen");
    EXPECT_EQ(app.element("wordLabel1")["text"], " Salt & Pepper ");
    EXPECT_EQ(app.count("Extra"), 0);  // a seventh item is ignored
    app.advanceTo(kReady);
    app.tapObject(1);
    // The file name is built from the English word as read, with the entity turned into "&" and
    // the outer spaces kept.
    EXPECT_EQ(app.soundFiles().back(), "Kitchen/ Salt & Pepper -en.mp3");
}

}  // namespace
}  // namespace lv::test
