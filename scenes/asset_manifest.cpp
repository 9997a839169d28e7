/*
 * Builds the manifest by walking the scenes' own tables, then opening the word lists and quiz sets
 * for the names found only there. Each helper appends to the one manifest passed by reference, and
 * nothing here removes duplicates. A word list or quiz set is itself listed before it is loaded,
 * so a file that cannot be read still appears in dataFiles while the assets it would name are left
 * out.
 */
#include "scenes/asset_manifest.h"

#include "platform/services/xml.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/pictures.h"
#include "scenes/quiz/question_set.h"
#include "scenes/quiz/quiz_layout.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/room_layout.h"
#include "scenes/rooms/word_list.h"

namespace lv {

namespace {

constexpr Size kQuizPicture{200, 200};

void addFixedPictures(AssetManifest& m) {
    for (const auto& p : pictures::kFixed) {
        bool twice = false;
        // Wrapping in std::string compares the text of the paths, not pointers.
        for (const auto& d : pictures::kWithDoubleSize) twice |= std::string(d.path) == p.path;
        m.pictures.push_back({p.path, p.size, twice});
    }
    m.pictures.push_back({menu::kBackgroundPicture, {kCanvasWidth, kCanvasHeight}, true});
    m.pictures.push_back({menu::kCloudPicture, menu::kCloudSize, true});
    for (const auto& b : menu::kChainButtons) {
        for (const char* file : {b.normalPicture, b.pressedPicture, b.lockedPicture}) {
            // A button may have no picture for a state; null entries are skipped.
            if (file) m.pictures.push_back({file, b.size, false});
        }
    }
}

void addRoom(AssetManifest& m, const RoomDefinition& room, const std::string& assetsRoot,
             Console* console) {
    auto inRoom = [&](const std::string& file) { return room.name + "/" + file; };
    m.pictures.push_back({inRoom("big_picture.png"), room_layout::kPage, true});
    // Every room picture is drawn beside the sharp big picture, so each ships at both densities.
    for (const auto& still : room.stills) {
        m.pictures.push_back({inRoom(still.file), still.size, true});
    }
    for (const auto& object : room.objects) {
        // Objects with another tap effect add no sheet to the manifest.
        if (object.effect != TapEffect::Sprite) continue;
        const auto& sheet = object.sheet;
        m.pictures.push_back({inRoom(sheet.file), {sheet.sheetWidth, sheet.sheetHeight}, true});
    }
    if (room.pattern) {
        // Files are numbered from 1: a count of 3 gives the prefix followed by 1.png, 2.png and
        // 3.png.
        for (int i = 1; i <= room.pattern->count; ++i) {
            m.pictures.push_back({inRoom(room.pattern->prefix + std::to_string(i) + ".png"),
                                  room.pattern->size, true});
        }
    }

    const std::string list = wordListPath(room.name);
    m.dataFiles.push_back(list);
    auto root = loadXml(assetsRoot + "/" + list, console);
    // Without the list, the room's pictures added above still stand.
    if (!root) return;
    const WordList words = WordList::read(*root);
    // Items count from 1 and a list may have holes, so a missing one is skipped rather than ending
    // the loop.
    for (std::size_t k = 1; k <= WordList::kItems; ++k) {
        const WordItem* item = words.item(k);
        if (!item) continue;
        m.pictures.push_back({iconAsset(room.name, item), room_layout::kObjectButton, true});
        // An overlay needs both a size from the room and a path for the item.
        if (room.overlaySize && !overlayAsset(room.name, item).empty()) {
            m.pictures.push_back({overlayAsset(room.name, item), *room.overlaySize, true});
        }
        for (int language : {3, 4, 5}) m.sounds.push_back(soundAsset(room.name, item, language));
    }
}

void addQuizSets(AssetManifest& m, const std::string& assetsRoot, Console* console) {
    for (int set = 1; set <= kQuizSetCount; ++set) {
        const std::string file = questionSetFile(set);
        m.dataFiles.push_back(file);
        QuestionSet questions(loadXml(assetsRoot + "/" + file, console));
        for (int q = 1; q <= kQuestionsPerRun; ++q) {
            // A question without a picture yields an empty path, which must not become an entry.
            if (!questions.picture(q).empty()) {
                m.pictures.push_back({questions.picture(q), kQuizPicture, true});
            }
        }
    }
}

}  // namespace

AssetManifest buildAssetManifest(const std::string& assetsRoot, Console* console) {
    AssetManifest m;
    addFixedPictures(m);
    for (const RoomDefinition* room :
         {&livingHallDefinition(), &bedroomDefinition(), &bathroomDefinition(),
          &kitchenDefinition(), &gardenDefinition()}) {
        addRoom(m, *room, assetsRoot, console);
    }
    addQuizSets(m, assetsRoot, console);
    m.sounds.insert(m.sounds.end(), {"bgmusic.mp3", menu::kClickSound, quiz_layout::kAnswerSound});
    return m;
}

}  // namespace lv
