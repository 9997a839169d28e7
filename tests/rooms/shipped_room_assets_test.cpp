/*
 * Holds the real assets folder against the tables in the code that name its files. The first test
 * parses each room's shipped list and compares it with houseWords(), then looks for the sound,
 * icon and overlay files derived from it. The second goes through the pictures named by the room
 * definitions, and the third opens each room in the app and searches the console for complaints.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "scenes/common/app_context.h"
#include "scenes/common/scene_names.h"
#include "scenes/languages/shipped_languages.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/word_list.h"
#include "tests/rooms/room_fixture.h"
#include "tests/support/console_lines.h"

namespace lv {
namespace {

namespace fs = std::filesystem;

// The macro must expand to a string literal, since the compiler joins it to the literal beside it.
const std::string kAssets = LUMAVOC_SOURCE_DIR "/assets";

bool shipped(const std::string& asset) {
    return fs::exists(kAssets + "/" + asset);
}

// The room tables and the shipped word lists name the files of the assets folder: a name
// typed differently on either side would leave a picture or a word out.
TEST(ShippedRoomAssets, WordListsHoldTheHouseWords) {
    for (const char* room : scene::kRooms) {
        SCOPED_TRACE(room);
        test::ConsoleLines console;
        auto root = loadXml(kAssets + "/" + wordListPath(room), &console);
        // Shows the loader's own first message when the list can't be read, and ends the test,
        // since root is dereferenced next.
        ASSERT_TRUE(root) << (console.lines.empty() ? "" : console.lines[0]);
        const WordList list = WordList::read(*root);
        // Has to stop the test on a wrong count: item() gives null past the end of the list, and
        // the loop below dereferences it.
        ASSERT_EQ(list.items.size(), 6u);
        const RoomDefinition& def = *findRoomDefinition(room);
        for (int p = 1; p <= 6; ++p) {
            SCOPED_TRACE(p);
            const WordItem* item = list.item(static_cast<std::size_t>(p));
            const auto& expected = test::houseWord(room, p);
            EXPECT_EQ(item->field(WordItem::kIconFile), expected[0]);
            for (const Language& language : shippedLanguages().all()) {
                // wordField counts from one and the expected fields from zero: English has
                // wordField 3, so its word is expected[2].
                EXPECT_EQ(item->word(language),
                          expected[static_cast<std::size_t>(language.wordField - 1)]);
                EXPECT_TRUE(shipped(soundAsset(room, item, language)))
                    << soundAsset(room, item, language);
            }
            EXPECT_TRUE(shipped(iconAsset(room, item))) << iconAsset(room, item);
            // Only objects that blink an overlay need the picture and its centre; the other items
            // leave those fields blank.
            if (std::holds_alternative<OverlayBlink>(
                    def.objects[static_cast<std::size_t>(p - 1)].effect)) {
                EXPECT_TRUE(shipped(overlayAsset(room, item))) << overlayAsset(room, item);
                EXPECT_TRUE(item->overlayCentre());
            }
        }
    }
}

TEST(ShippedRoomAssets, EveryPictureTheTablesNameIsShipped) {
    for (const char* room : scene::kRooms) {
        SCOPED_TRACE(room);
        const RoomDefinition& def = *findRoomDefinition(room);
        const std::string folder = std::string(room) + "/";
        EXPECT_TRUE(shipped(folder + "big_picture.png"));
        for (const StaticImage& still : def.stills) {
            EXPECT_TRUE(shipped(folder + still.file)) << still.file;
        }
        for (const RoomObject& object : def.objects) {
            // Only sprite effects name a sheet in the room's folder; overlay pictures come from
            // the word list and are checked above.
            if (const auto* sprite = std::get_if<SpriteEffect>(&object.effect)) {
                EXPECT_TRUE(shipped(folder + sprite->sheet.file)) << sprite->sheet.file;
            }
        }
        if (def.pattern) {
            // Pattern pictures are numbered from 1 up to and including count.
            for (int i = 1; i <= def.pattern->count; ++i) {
                const std::string file = def.pattern->picture(i);
                EXPECT_TRUE(shipped(folder + file)) << file;
            }
        }
    }
    // Pictures outside the room folders. The list is kept by hand, so a new shared picture has to
    // be added here to be checked.
    for (const char* file :
         {"rightpage.png", "binder.png", "mainMenuButton.png", "mainMenuButton-Over.png",
          "changeLanguage.png", "changeLanguage-Over.png", "Menu/Scene_tutorial.png",
          "Menu/circle.png", "Menu/arrow2.png", "Menu/arrow3.png"}) {
        EXPECT_TRUE(shipped(file)) << file;
    }
}

// With the shipped lists a room opens without a single complaint about its words.
TEST(ShippedRoomAssets, RoomsOpenWithoutDiagnostics) {
    for (const char* room : scene::kRooms) {
        // A plain TestApp, because RoomApp would put the temporary word lists in place of the
        // shipped ones. Each room gets its own app, so one room's console lines can't count
        // against another.
        test::TestApp app;
        auto progress = app.context().openProgress();
        progress->createTables();
        if (!progress->hasRow(scene::kMenu)) progress->seed();
        app.context().standardSceneChange(room);
        app.advance(0);
        for (const auto& line : app.console()) {
            // Word list complaints name the file, as in "Bedroom/data.xml", so a line holding the
            // room's name gives one away.
            EXPECT_EQ(line.find(room), std::string::npos) << line;
        }
        // Proves that the room was really created; without this, a room that never opened would
        // pass with a silent console.
        EXPECT_TRUE(app.printed("Language VALUE ==== ON CREATE SCENE3")) << room;
    }
}

}  // namespace
}  // namespace lv
