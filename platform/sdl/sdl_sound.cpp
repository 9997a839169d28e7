#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/diagnostics.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/asset_path.h"

namespace lv {

namespace {

// Enough voices for a word, a click and a wiggle at once.
constexpr int kChannels = 16;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlSound::SdlSound(std::string assetsRoot, Diagnostics& diagnostics)
    : assetsRoot_(std::move(assetsRoot)), diagnostics_(diagnostics) {
    audio_ = std::make_unique<SdlLibraries>(SDL_INIT_AUDIO);
    if (!audio_->ok()) {
        diagnostics_.say("sound is off: " + audio_->error());
        return;
    }
    // The music and the spoken words are mp3; Debian's mixer decodes them through a plug-in
    // that may be missing.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        diagnostics_.say(std::string("sound: no mp3 decoder: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        diagnostics_.say(std::string("sound is off: ") + Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlSound::~SdlSound() {
    if (open_) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
    }
    if (music_) Mix_FreeMusic(music_);
    for (auto& [file, chunk] : chunks_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void SdlSound::playMusic(const MusicSpec& request) {
    if (!open_) return;
    const auto found = file(request.file);
    if (!found) return;
    const std::string& file = *found;
    Mix_Music* music = Mix_LoadMUS(file.c_str());
    if (!music) {
        diagnostics_.once("sound:" + file, file + ": cannot be played: " + Mix_GetError());
        return;
    }
    if (music_) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
    }
    music_ = music;
    // SDL_mixer streams music outside its numbered channels, so the channel's volume is given
    // to the stream itself, and nothing else the app plays can take its place or its volume.
    Mix_VolumeMusic(mixerVolume(request.volume));
    const int loops = request.loops < 0 ? -1 : request.loops;
    const int fadeMs = static_cast<int>(std::max(0.0, request.fadeInMs));
    if (Mix_FadeInMusic(music_, loops, fadeMs) != 0) {
        diagnostics_.say(file + ": cannot be played: " + Mix_GetError());
    }
}

Mix_Chunk* SdlSound::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* loaded = Mix_LoadWAV(file.c_str());
    if (!loaded) diagnostics_.once("sound:" + file, file + ": cannot be played: " + Mix_GetError());
    chunks_[file] = loaded;
    return loaded;
}

std::optional<std::string> SdlSound::file(const std::string& path) {
    auto found = assetFile(assetsRoot_, path);
    if (!found) diagnostics_.once("sound:" + path, path + ": not played: " + kLeavesAssets);
    return found;
}

void SdlSound::play(const std::string& path) {
    if (!open_) return;
    const auto found = file(path);
    if (!found) return;
    Mix_Chunk* c = chunk(*found);
    // Any free channel; when every channel is busy the sound is simply not heard.
    if (c) Mix_PlayChannel(-1, c, 0);
}

}  // namespace lv
