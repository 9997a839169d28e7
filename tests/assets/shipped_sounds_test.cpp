// The rooms find a spoken word through its spelling, so every word of every language must have
// its file under exactly that name; a missing one is silently never heard.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSource = LUMAVOC_SOURCE_DIR;
const fs::path kAssets = kSource / "assets";

// One row of words.txt. The three words are also the stems of the sound files' names, and the room
// is the folder they lie in.
struct WordLine {
    std::string room, english, malay, chinese;
};

// Reads the fields in the order room, English, Malay, Chinese, split at '|'. A field a line lacks
// stays empty, and a list that cannot be opened gives no words at all.
std::vector<WordLine> voiceWordList() {
    std::ifstream in(kSource / "tools/voices/words.txt");
    std::vector<WordLine> words;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        std::istringstream fields(line);
        WordLine w;
        std::getline(fields, w.room, '|');
        std::getline(fields, w.english, '|');
        std::getline(fields, w.malay, '|');
        std::getline(fields, w.chinese, '|');
        words.push_back(w);
    }
    return words;
}

TEST(ShippedSounds, EveryWordIsSpokenInAllThreeLanguages) {
    const auto words = voiceWordList();
    // Without this fixed count an empty list would let the loop below pass with nothing checked. A
    // word added to the list needs the number raised.
    ASSERT_EQ(words.size(), 30u);
    for (const WordLine& w : words) {
        for (const fs::path& file :
             {kAssets / w.room / (w.english + "-en.mp3"), kAssets / w.room / (w.malay + "-my.mp3"),
              kAssets / w.room / (w.chinese + "-cn.mp3")}) {
            // This one is fatal because file_size throws for a file that does not exist.
            ASSERT_TRUE(fs::is_regular_file(file)) << file;
            EXPECT_GT(fs::file_size(file), 1000u) << file;
        }
    }
}

TEST(ShippedSounds, MusicAndCuesArePresentAndTheWholeSetStaysSmall) {
    for (const char* name : {"bgmusic.mp3", "Sound/enterMenu.mp3", "Sound/answerChoosen.mp3"}) {
        EXPECT_TRUE(fs::is_regular_file(kAssets / name)) << name;
    }
    EXPECT_LT(fs::file_size(kAssets / "bgmusic.mp3"), 1024u * 1024u);

    // Only the .mp3 files count, at any depth; pictures and data beside them do not use up the 3
    // MiB.
    std::uintmax_t total = 0;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.is_regular_file() && entry.path().extension() == ".mp3") {
            total += entry.file_size();
        }
    }
    EXPECT_LT(total, 3u * 1024u * 1024u);
}

}  // namespace
