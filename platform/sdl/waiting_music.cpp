/*
 * Plays music at once when its file is there; otherwise the latest request waits until
 * assetsArrived() finds the file.
 */
#include "platform/sdl/waiting_music.h"

#include <filesystem>

#include "platform/sdl/asset_paths.h"

namespace lv {

bool WaitingMusic::here(const MusicSpec& music) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(assetFile(assetsRoot_, music.file), ec);
}

void WaitingMusic::playMusic(const MusicSpec& music) {
    waiting_.reset();
    if (here(music)) return sound_.playMusic(music);
    waiting_ = music;
}

void WaitingMusic::assetsArrived() {
    if (!waiting_ || !here(*waiting_)) return;
    // Copied out first, as the reset destroys the value held in waiting_.
    const MusicSpec music = *waiting_;
    waiting_.reset();
    sound_.playMusic(music);
}

}  // namespace lv
