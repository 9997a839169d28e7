#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/sound.h"

namespace lv {

// Who speaks when. A word is what the child asked for with a tap: it is heard at once, and a
// prompt still speaking stops for it. A prompt (a tutorial's lines, a quiz question) never
// talks over a word: it waits for the word to end, since a child who has just tapped wants to
// hear the word out, and still wants to be told what the screen is for. A prompt is spoken only
// while the scene that asked for it is the one on screen, and a newer prompt replaces it.
class Speech {
  public:
    Speech(Sound& sound, Engine& engine) : sound_(sound), engine_(engine) {}

    void word(const std::string& file);
    // `owner` is the scene that asks; its prompt is dropped if that scene is not on screen
    // when the prompt's turn comes. A prompt still being spoken is not started over, so a
    // child tapping again and again hears it through.
    void prompt(const std::string& file, const Scene& owner);
    // Called as line `index` of a prompt starts, with how long it will speak.
    using LineStarted = std::function<void(std::size_t index, double lengthMs)>;
    // A prompt of several lines (a quiz question, then its answers): each line is spoken when
    // the one before has ended, by the same rules as a single prompt; a tapped word cuts the
    // line it meets short and the next line waits for the word to end. The same lines asked
    // for again while they are still being read go on where they are.
    void prompt(std::vector<std::string> files, const Scene& owner, LineStarted onLine = {});
    // The prompt speaking or waiting for its turn stops: what it explained has gone.
    void hush();

  private:
    struct Lines {
        std::vector<std::string> files;
        LineStarted onLine;
        const Scene* owner = nullptr;
        std::uint64_t serial = 0;
        std::size_t next = 0;  // the line to speak next
    };

    void speakWhenFree(const std::shared_ptr<Lines>& lines);
    bool stillReading(const std::vector<std::string>& files, const Scene& owner) const;

    Sound& sound_;
    Engine& engine_;
    double wordEndsAt_ = 0;           // clock time
    double promptEndsAt_ = 0;         // clock time: the line being spoken ends
    std::shared_ptr<Lines> current_;  // the prompt last asked for
    // Counts prompts and hushes: a waiting prompt speaks only if nothing came after it.
    std::uint64_t promptSerial_ = 0;
};

// The tutorials' prompts; a quiz question's is named by questionPromptKey().
inline constexpr const char* kMenuTutorialPrompt = "menu-tutorial";
inline constexpr const char* kRoomTutorialPrompt = "room-tutorial";

// The asset path of a spoken prompt: "Sound/prompts/<key>-<code>.mp3", `code` as the words'
// ("en", "my", "cn").
std::string promptFile(const std::string& key, const std::string& languageCode);
// The key a quiz question's prompt is named by: its text in lower case, each run of anything
// but ASCII letters and digits turned into one "-" ("What is this?" -> "what-is-this").
std::string questionPromptKey(const std::string& questionText);

}  // namespace lv
