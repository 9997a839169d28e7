/*
 * Supplies the word data, the asset folder and the driven app that the room tests share. The table
 * in houseWords() is the source: RoomAssets writes it out through wordListXml() as one data.xml
 * per room, and a test may then overwrite or remove a list. RoomApp starts the app on that folder,
 * puts the progress rows in place and moves the room along by clock steps and taps. What happened
 * is read back from the element dump, the event log and the progress store.
 */
#include "tests/rooms/room_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scenes/common/app_context.h"
#include "scenes/common/scene_names.h"
#include "scenes/rooms/room_layout.h"

namespace lv::test {

namespace fs = std::filesystem;

const std::map<std::string, std::vector<WordFields>>& houseWords() {
    // Built on the first call and kept until the program ends, so references into it stay valid.
    // Tests that need altered items copy a room's vector first. The words go into XML unescaped,
    // so a word with an ampersand would have to be entered as an entity.
    static const std::map<std::string, std::vector<WordFields>> words = {
        {"Living Hall",
         {{"icon_sofa.png", "", "Sofa", "Sofa", "沙发", "", ""},
          {"icon_cabinet.png", "", "Cabinet", "Kabinet", "柜子", "", ""},
          {"icon_curtain.png", "", "Curtain", "Langsir", "窗帘", "", ""},
          {"icon_lamp.png", "", "Lamp", "Lampu", "台灯", "", ""},
          {"icon_telephone.png", "", "Telephone", "Telefon", "电话", "", ""},
          {"icon_television.png", "", "Television", "Televisyen", "电视", "", ""}}},
        {"Bedroom",
         {{"icon_bed.png", "overlay_bed.png", "Bed", "Katil", "床", "250.5", "530"},
          {"icon_blanket.png", "", "Blanket", "Selimut", "被子", "", ""},
          {"icon_bolster.png", "", "Bolster", "Bantal Peluk", "抱枕", "", ""},
          {"icon_fan.png", "", "Fan", "Kipas", "风扇", "", ""},
          {"icon_pillow.png", "", "Pillow", "Bantal", "枕头", "", ""},
          {"icon_table.png", "", "Table", "Meja", "桌子", "", ""}}},
        {"Bathroom",
         {{"icon_pail.png", "", "Pail", "Baldi", "水桶", "", ""},
          {"icon_shampoo.png", "", "Shampoo", "Syampu", "洗发水", "", ""},
          {"icon_sink.png", "", "Sink", "Sinki", "洗手盆", "", ""},
          {"icon_toilet.png", "", "Toilet", "Tandas", "马桶", "", ""},
          {"icon_toilet_paper.png", "", "Toilet Paper", "Kertas Tandas", "卫生纸", "", ""},
          {"icon_towel.png", "", "Towel", "Tuala", "毛巾", "", ""}}},
        {"Kitchen",
         {{"icon_stove.png", "", "Stove", "Dapur", "炉子", "", ""},
          {"icon_fork.png", "", "Fork", "Garpu", "叉子", "", ""},
          {"icon_kettle.png", "", "Kettle", "Cerek", "水壶", "", ""},
          {"icon_knife.png", "", "Knife", "Pisau", "刀", "", ""},
          {"icon_oven.png", "", "Oven", "Ketuhar", "烤箱", "", ""},
          {"icon_spoon.png", "", "Spoon", "Sudu", "勺子", "", ""}}},
        {"Garden",
         {{"icon_drain.png", "", "Drain", "Longkang", "水沟", "", ""},
          {"icon_grass.png", "overlay_grass.png", "Grass", "Rumput", "草", "256", "400"},
          {"icon_flowers.png", "", "Flowers", "Bunga", "花", "", ""},
          {"icon_house.png", "", "House", "Rumah", "房子", "", ""},
          {"icon_letterbox.png", "", "Letterbox", "Peti Surat", "信箱", "", ""},
          {"icon_tree.png", "", "Tree", "Pokok", "树", "", ""}}},
    };
    return words;
}

const WordFields& houseWord(const std::string& room, int position) {
    // Positions count from one as in the room, so position 1 is index 0. An unknown room or a
    // position outside 1 to 6 throws from at(); position 0 becomes a huge index and throws too.
    return houseWords().at(room).at(static_cast<std::size_t>(position - 1));
}

std::string wordListXml(const std::vector<WordFields>& items, bool oneLine) {
    static const char* tags[] = {"icon",    "overlay",  "english", "malay",
                                 "chinese", "overlayX", "overlayY"};
    const std::string nl = oneLine ? "" : "\n";
    const std::string in1 = oneLine ? "" : "  ";
    const std::string in2 = oneLine ? "" : "    ";
    // The declaration keeps its line break even with oneLine set; the word list test counts on
    // exactly that one.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<words>" + nl;
    for (const auto& item : items) {
        xml += in1 + "<item>" + nl;
        for (std::size_t i = 0; i < item.size(); ++i) {
            // The bound keeps the index inside tags, so an eighth field gets the tag "extra". A
            // shorter item simply ends early: cut to 4 fields, it stops after malay.
            const std::string tag = i < 7 ? tags[i] : "extra";
            // Text is not escaped here, so a caller can pass "Salt &amp;amp; Pepper" and see the
            // parser decode it.
            xml += in2 + "<" + tag + ">" + item[i] + "</" + tag + ">" + nl;
        }
        xml += in1 + "</item>" + nl;
    }
    return xml + "</words>" + nl;
}

RoomAssets::RoomAssets() {
    for (const auto& [room, items] : houseWords()) write(room, wordListXml(items));
}

void RoomAssets::write(const std::string& room, const std::string& text) {
    fs::create_directories(fs::path(dir_.path()) / room);
    // Opening truncates, so a second write replaces the default list. Binary mode keeps line ends
    // the same on every platform, and the temporary stream closes at the end of the statement,
    // before the app can read the file.
    std::ofstream(fs::path(dir_.path()) / room / "data.xml", std::ios::binary) << text;
}

void RoomAssets::remove(const std::string& room) {
    fs::remove(fs::path(dir_.path()) / room / "data.xml");
}

RoomApp::RoomApp(const RoomAssets& assets, std::string platform, const Languages* languages)
    : TestApp({.platform = std::move(platform), .assets = assets.path(), .languages = languages}) {
    // The menu seeds these rows on a first run; until it has, the test does.
    auto progress = context().openProgress();
    // The tables have to exist before hasRow() can query them. The menu's row stands for the whole
    // seeding, so progress already stored is not seeded again.
    progress->createTables();
    if (!progress->hasRow(scene::kMenu)) progress->seed();
}

double RoomApp::enter(const std::string& room) {
    context().standardSceneChange(room);
    // A step of zero lets the requested change happen without moving the clock, so the time
    // returned is that of the room's creation.
    advance(0);
    return now();
}

void RoomApp::tapObject(int position) {
    const Point at = room_layout::kGrid[static_cast<std::size_t>(position - 1)].final;
    tap(at.x, at.y);
}

std::optional<double> RoomApp::stored(const std::string& row) {
    return context().openProgress()->readValue(row);
}

void RoomApp::storeLanguage(int index) {
    context().openProgress()->writeLanguage(index);
}

Json RoomApp::element(const std::string& selector) {
    auto e = find(selector);
    if (!e) {
        // A non-fatal failure: the test goes on with an empty object and can report its further
        // mismatches too.
        ADD_FAILURE() << "no element " << selector << " at " << now();
        return Json::object();
    }
    return *e;
}

std::vector<std::string> RoomApp::drawn() {
    std::vector<std::string> out;
    // Keep the dump alive: a loop over a member of a temporary would read freed memory.
    const Json d = dump();
    for (const auto& e : d["elements"]) {
        // An element of kind image is listed by its picture even when it has an id; other kinds go
        // by id first. An element with neither is skipped.
        if (e.contains("id") && e["kind"] != "image") {
            out.push_back(e["id"]);
        } else if (e.contains("image")) {
            out.push_back(e["image"]);
        }
    }
    return out;
}

std::vector<std::string> RoomApp::soundFiles() const {
    std::vector<std::string> out;
    // The log's order is kept, so a test can take back() as the latest sound.
    for (const auto& e : events("sound")) out.push_back(e["file"]);
    return out;
}

}  // namespace lv::test
