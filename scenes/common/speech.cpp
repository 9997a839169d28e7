/*
 * Keeps tapped words and spoken prompts from talking over each other by noting the timeline time
 * at which each ends. A word plays at once and cuts off a prompt line, while a prompt waits for
 * the word and then reads its lines in turn through timeline callbacks. An accepted prompt or a
 * hush raises promptSerial_, so callbacks still pending for older lines do nothing.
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
    // The later end wins: a 300 ms word at 100 after a 900 ms word at 0 leaves 900, not 400.
    wordEndsAt_ = std::max(wordEndsAt_, now + sound_.lengthMs(file));
}

void Speech::prompt(const std::string& file, const Scene& owner) {
    prompt(std::vector<std::string>{file}, owner);
}

void Speech::prompt(std::vector<std::string> files, const Scene& owner, LineStarted onLine) {
    if (files.empty() || stillReading(files, owner)) return;
    current_ = std::make_shared<Lines>(
        Lines{std::move(files), std::move(onLine), &owner, ++promptSerial_, 0});
    speakWhenFree(current_);
}

bool Speech::stillReading(const std::vector<std::string>& files, const Scene& owner) const {
    if (!current_ || current_->serial != promptSerial_) return false;
    if (current_->owner != &owner || current_->files != files) return false;
    // Once the last line has begun, next equals the size and only promptEndsAt_ tells whether it
    // still runs.
    return current_->next < current_->files.size() || engine_.timeline().now() < promptEndsAt_;
}

void Speech::speakWhenFree(const std::shared_ptr<Lines>& lines) {
    const Scene& owner = *lines->owner;
    if (lines->serial != promptSerial_ || engine_.scenes().current() != &owner) return;
    Timeline& timeline = engine_.timeline();
    const double now = timeline.now();
    // A word tapped while this waits moves its turn on; the owner's end drops it.
    if (now < wordEndsAt_) {
        timeline.after(
            wordEndsAt_ - now, [this, lines] { speakWhenFree(lines); }, owner.lifetime());
        return;
    }
    // Advanced before playing, so a line cut off by a word is not repeated; the following one
    // comes next.
    const std::size_t index = lines->next++;
    const std::string& file = lines->files[index];
    sound_.speak(file);
    const double length = sound_.lengthMs(file);
    promptEndsAt_ = now + length;
    if (lines->onLine) lines->onLine(index, length);
    if (lines->next < lines->files.size()) {
        timeline.after(
            length, [this, lines] { speakWhenFree(lines); }, owner.lifetime());
    }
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
            // Written only before a further letter or digit, so no hyphen leads or trails: "Where
            // is it?" gives "where-is-it".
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
    // wordEndsAt_ stays, so a later prompt still waits for the word.
    promptEndsAt_ = 0;
}

}  // namespace lv
