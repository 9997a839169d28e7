/*
 * Lists the pictures, sounds and data files the app names. buildAssetManifest() creates one
 * manifest and passes it through helpers that append to it: the fixed pictures first, then the
 * rooms, the quiz sets, and last the single sounds and the spoken prompts. Word lists and quiz
 * sets are loaded on the way, because they name further files.
 */
#include "app/asset_manifest.h"

#include <algorithm>

#include "platform/services/xml.h"
#include "progress/room_names.h"
#include "scenes/common/celebration.h"
#include "scenes/common/pictures.h"
#include "scenes/common/speech.h"
#include "scenes/languages/shipped_languages.h"
#include "scenes/menu/card_lock.h"
#include "scenes/menu/menu_layout.h"
#include "scenes/quiz/question_set.h"
#include "scenes/quiz/quiz_layout.h"
#include "scenes/rooms/find_round.h"
#include "scenes/rooms/room_definition.h"
#include "scenes/rooms/room_layout.h"
#include "scenes/rooms/word_list.h"

namespace lv {

namespace {

// Adds one sound file per shipped language for the key. The search runs over all the sounds
// gathered so far, so calling this twice with the same key adds nothing the second time.
void addPrompt(AssetManifest& m, const std::string& key) {
    for (const Language& language : shippedLanguages().all()) {
        const std::string file = promptFile(key, language.code);
        // Questions asked in more than one set share their prompt.
        if (std::find(m.sounds.begin(), m.sounds.end(), file) == m.sounds.end()) {
            m.sounds.push_back(file);
        }
    }
}

void addFixedPictures(AssetManifest& m) {
    for (const auto& p : pictures::kFixed) {
        bool twice = false;
        // Building a std::string makes this a comparison of the path's text. One match among the
        // double-size entries is enough to set the flag.
        for (const auto& d : pictures::kWithDoubleSize) twice |= std::string(d.path) == p.path;
        m.pictures.push_back({p.path, p.size, twice});
    }
    m.pictures.push_back({menu::kBackgroundPicture, kCanvasSize, true});
    m.pictures.push_back({menu::kCloudPicture, menu::kCloudSize, true});
    for (const auto& b : menu::kChainButtons) {
        for (const char* file : {b.normalPicture, b.pressedPicture, b.lockedPicture}) {
            // A button may have no picture for one of its states; a null entry is skipped.
            if (file) m.pictures.push_back({file, b.size, false});
        }
    }
}

void addRoom(AssetManifest& m, const RoomDefinition& room, const std::string& assetsRoot,
             Console* console) {
    auto inRoom = [&](const std::string& file) { return room.name + "/" + file; };
    m.pictures.push_back({inRoom(room_layout::kBigPicture), room_layout::kPage, true});
    // Every room picture is drawn beside the sharp big picture, so each ships at both densities.
    for (const auto& still : room.stills) {
        m.pictures.push_back({inRoom(still.file), still.size, true});
    }
    for (const auto& object : room.objects) {
        // get_if gives null when the object has some other effect, and such an object adds no
        // sheet. The size recorded below is that of the whole sheet, not of one frame.
        const auto* sprite = std::get_if<SpriteEffect>(&object.effect);
        if (!sprite) continue;
        const auto& sheet = sprite->sheet;
        m.pictures.push_back({inRoom(sheet.file), {sheet.sheetWidth, sheet.sheetHeight}, true});
    }
    if (room.pattern) {
        // Pattern pictures are numbered from 1, so a count of 3 asks for pictures 1, 2 and 3.
        for (int i = 1; i <= room.pattern->count; ++i) {
            m.pictures.push_back({inRoom(room.pattern->picture(i)), room.pattern->size, true});
        }
    }

    const std::string list = wordListPath(room.name);
    // The list is entered before it is loaded, so it stays in the manifest even when it cannot be
    // read. In that case the return below drops only the entries its words would have added; the
    // room's pictures above are kept.
    m.dataFiles.push_back(list);
    auto root = loadXml(assetsRoot + "/" + list, console);
    if (!root) return;
    const WordList words = WordList::read(*root);
    for (std::size_t k = 1; k <= WordList::kItems; ++k) {
        // Positions run from 1 to kItems inclusive, and a position without a word is passed over.
        const WordItem* item = words.item(k);
        if (!item) continue;
        m.pictures.push_back({iconAsset(room.name, item), room_layout::kObjectButton, true});
        // An overlay needs both a size from the room's definition and a file name from the word;
        // with either missing there is no entry.
        if (room.overlaySize && !overlayAsset(room.name, item).empty()) {
            m.pictures.push_back({overlayAsset(room.name, item), *room.overlaySize, true});
        }
        for (const Language& language : shippedLanguages().all()) {
            m.sounds.push_back(soundAsset(room.name, item, language));
        }
    }
}

void addQuizSets(AssetManifest& m, const std::string& assetsRoot, Console* console) {
    for (int set = 1; set <= kQuizSetCount; ++set) {
        const std::string file = questionSetFile(set);
        m.dataFiles.push_back(file);
        QuestionSet questions(loadXml(assetsRoot + "/" + file, console));
        for (int q = 1; q <= kQuestionsPerRun; ++q) {
            // Picture and text are tested apart, so a question with only one of them still adds
            // that one. Pictures are not checked for repeats: one named by two questions is listed
            // twice.
            if (!questions.picture(q).empty()) {
                m.pictures.push_back({questions.picture(q), quiz_layout::kPictureSize, true});
            }
            if (!questions.text(q).empty()) addPrompt(m, questionPromptKey(questions.text(q)));
        }
    }
}

}  // namespace

AssetManifest buildAssetManifest(const std::string& assetsRoot, Console* console) {
    AssetManifest m;
    addFixedPictures(m);
    for (const char* room : scene::kRooms) {
        // A room name without a definition is skipped whole, its word list included.
        if (const RoomDefinition* def = findRoomDefinition(room)) {
            addRoom(m, *def, assetsRoot, console);
        }
    }
    addQuizSets(m, assetsRoot, console);
    m.sounds.insert(m.sounds.end(), {"bgmusic.mp3", menu::kClickSound, quiz_layout::kAnswerSound,
                                     kCheerSound, kLockedSound, kUnlockSound});
    addPrompt(m, kMenuTutorialPrompt);
    addPrompt(m, kRoomTutorialPrompt);
    addPrompt(m, kWellDonePrompt);
    // What a locked card says: the room to finish first.
    for (const auto& button : menu::kChainButtons) {
        // Cards locked by the same room yield the same key, which addPrompt() enters once.
        if (button.lockedBy) addPrompt(m, finishFirstPromptKey(button.lockedBy));
    }
    for (const char* key :
         {FindRound::kQuestionPrompt, FindRound::kRightPrompt, FindRound::kTryAgainPrompt}) {
        addPrompt(m, key);
    }
    return m;
}

}  // namespace lv
