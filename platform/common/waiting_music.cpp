#include "platform/common/waiting_music.h"

#include <filesystem>

#include "platform/services/asset_path.h"

namespace lv {

bool WaitingMusic::here(const MusicSpec& music) const {
    // A path that leads out of the assets is never here; the sound says so when asked to play.
    const auto file = assetFile(assetsRoot_, music.file);
    if (!file) return true;
    std::error_code ec;
    return std::filesystem::is_regular_file(*file, ec);
}

void WaitingMusic::playMusic(const MusicSpec& music) {
    waiting_.reset();
    if (here(music)) return sound_.playMusic(music);
    waiting_ = music;
}

void WaitingMusic::assetsArrived() {
    if (!waiting_ || !here(*waiting_)) return;
    const MusicSpec music = *waiting_;
    waiting_.reset();
    sound_.playMusic(music);
}

}  // namespace lv
