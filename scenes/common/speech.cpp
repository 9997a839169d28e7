/*
 * Decides between tapped words and prompts by comparing the engine's clock with two expected end
 * times, worked out from each file's length. word() plays at once and can push wordEndsAt_
 * forward; a prompt that finds a word still sounding sets a timer and checks again. Every prompt()
 * and hush() raises promptSerial_, so a timer holding an older number does nothing when it fires.
 */
#include "scenes/common/speech.h"

#include <algorithm>
#include <cctype>

namespace lv {

void Speech::word(const std::string& file) {
    const double now = engine_.timeline().now();
    if (now < promptEndsAt_) {
        sound_.stopSpeaking();
        promptEndsAt_ = 0;
    }
    sound_.play(file);
    // A short word must not cut the wait: with an end at 2000, a 300 ms word at 1500 leaves 2000.
    wordEndsAt_ = std::max(wordEndsAt_, now + sound_.lengthMs(file));
}

void Speech::prompt(const std::string& file, const Scene& owner) {
    promptWhenFree(file, owner, ++promptSerial_);
}

void Speech::promptWhenFree(const std::string& file, const Scene& owner, std::uint64_t serial) {
    if (serial != promptSerial_ || engine_.scenes().current() != &owner) return;
    Timeline& timeline = engine_.timeline();
    const double now = timeline.now();
    if (now < wordEndsAt_) {
        // A word tapped while this waits moves its turn on; the owner's end drops it.
        timeline.after(
            wordEndsAt_ - now,
            [this, file, &owner, serial] { promptWhenFree(file, owner, serial); },
            owner.lifetime());
        return;
    }
    if (file == speaking_ && now < promptEndsAt_) return;
    sound_.speak(file);
    speaking_ = file;
    promptEndsAt_ = now + sound_.lengthMs(file);
}

std::string promptFile(const std::string& key, const std::string& languageCode) {
    return "Sound/prompts/" + key + "-" + languageCode + ".mp3";
}

std::string questionPromptKey(const std::string& questionText) {
    std::string key;
    bool gap = false;
    for (const char ch : questionText) {
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) && c < 0x80) {
            // The dash is written only before a following letter or digit, so none leads or
            // trails.
            if (gap && !key.empty()) key += '-';
            key += static_cast<char>(std::tolower(c));
            gap = false;
        } else {
            gap = true;
        }
    }
    return key;
}

void Speech::hush() {
    ++promptSerial_;
    if (engine_.timeline().now() < promptEndsAt_) sound_.stopSpeaking();
    promptEndsAt_ = 0;
}

}  // namespace lv
