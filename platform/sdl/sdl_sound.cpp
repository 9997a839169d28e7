#include "platform/sdl/sdl_sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/diagnostics.h"
#include "platform/sdl/hushed_stderr.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/asset_path.h"
#include "platform/services/mp3_length.h"

namespace lv {

namespace {

// Enough voices for a word, a click and a wiggle at once.
constexpr int kChannels = 16;
// Spoken lines have this channel to themselves: it is reserved, so short sounds never take it,
// and a new line on it cuts off the one before.
constexpr int kSpeechChannel = 0;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

}  // namespace

SdlSound::SdlSound(std::string assetsRoot, Diagnostics& diagnostics)
    : assetsRoot_(std::move(assetsRoot)), diagnostics_(diagnostics) {
    std::string off;
    std::string noMp3;
    {
        HushedStderr quiet;
        audio_ = std::make_unique<SdlLibraries>(SDL_INIT_AUDIO);
        if (!audio_->ok()) {
            off = audio_->error();
        } else {
            // The music and the spoken words are mp3; Debian's mixer decodes them through a
            // plug-in that may be missing.
            if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) noMp3 = Mix_GetError();
            if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
                off = Mix_GetError();
        }
    }
    if (!noMp3.empty()) diagnostics_.say("sound: no mp3 decoder: " + noMp3);
    if (!off.empty()) {
        diagnostics_.say("sound is off: " + off);
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_ReserveChannels(kSpeechChannel + 1);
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
    musicVolume_ = request.volume;
    Mix_VolumeMusic(musicMuted_ ? 0 : mixerVolume(musicVolume_));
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

void SdlSound::setMusicMuted(bool muted) {
    musicMuted_ = muted;
    // The stream goes on at volume 0 (a fade-in under way too), so unmuting brings back the
    // music where it has got to rather than from the start.
    if (open_) Mix_VolumeMusic(musicMuted_ ? 0 : mixerVolume(musicVolume_));
}

void SdlSound::setSoundsMuted(bool muted) {
    soundsMuted_ = muted;
    if (open_ && muted) Mix_HaltChannel(-1);
}

void SdlSound::play(const std::string& path) {
    if (!open_ || soundsMuted_) return;
    const auto found = file(path);
    if (!found) return;
    Mix_Chunk* c = chunk(*found);
    // Any free channel; when every channel is busy the sound is simply not heard.
    if (c) Mix_PlayChannel(-1, c, 0);
}

void SdlSound::speak(const std::string& path) {
    if (!open_ || soundsMuted_) return;
    const auto found = file(path);
    if (!found) return;
    if (Mix_Chunk* c = chunk(*found)) Mix_PlayChannel(kSpeechChannel, c, 0);
}

void SdlSound::stopSpeaking() {
    if (open_) Mix_HaltChannel(kSpeechChannel);
}

double SdlSound::lengthMs(const std::string& path) {
    // Read from the file, as the headless backend does, so both wait for a word alike.
    return soundLengthMs(assetsRoot_, path);
}

void SdlSound::setPaused(bool paused) {
    if (!open_) return;
    if (paused) {
        Mix_PauseMusic();
        Mix_Pause(-1);
    } else {
        Mix_ResumeMusic();
        Mix_Resume(-1);
    }
}

}  // namespace lv
