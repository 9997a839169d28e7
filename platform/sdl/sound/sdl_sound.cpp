#include "platform/sdl/sound/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/common/diagnostics.h"
#include "platform/common/hushed_stderr.h"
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

#ifdef __EMSCRIPTEN__
// The page has no threads: sounds named ahead are decoded when first played, and audio shuts
// down where it fails.
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// How long the end of the process waits for SDL's audio to shut down after a device that could
// not be opened, before it leaves that to the process's end.
constexpr int kCloseGraceMs = 2000;

}  // namespace

SdlSound::SdlSound(std::string assetsRoot, Diagnostics& diagnostics, Start when)
    : assetsRoot_(std::move(assetsRoot)), diagnostics_(diagnostics) {
    if (when == Start::Now) start();
}

void SdlSound::start(Post post) {
    if (starting_) return;
    starting_ = true;
    if (kThreads && post) {
        post_ = std::move(post);
        auto loadMixer = [](void* sound) {
            auto* self = static_cast<SdlSound*>(sound);
            self->mix_ = MixerLibrary::load(self->mixError_);
            self->post_([self] { self->bringUp(); });
            return 0;
        };
        mixLoader_ = SDL_CreateThread(loadMixer, "mixer loader", this);
        if (mixLoader_) return;
    }
    mix_ = MixerLibrary::load(mixError_);
    bringUp();
}

void SdlSound::bringUp() {
    started_ = true;
    std::string off;
    std::string noMp3;
    {
        HushedStderr quiet;
        if (!mix_) {
            off = "SDL_mixer cannot be loaded: " + mixError_;
        } else if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            off = std::string("SDL: ") + SDL_GetError();
        } else {
            audioUp_ = true;
            // The music and the spoken words are mp3; Debian's mixer decodes them through a
            // plug-in that may be missing.
            if ((mix_->Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) noMp3 = Mix_GetError();
            if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0)
                off = Mix_GetError();
        }
    }
    if (!noMp3.empty()) diagnostics_.say("sound: no mp3 decoder: " + noMp3);
    if (!off.empty()) {
        diagnostics_.say("sound is off: " + off);
        waitingMusic_.reset();
        waitingLoads_.clear();
        if (audioUp_) {
            // SDL watches for new devices on a thread that wakes ten times a second and is
            // waited for when audio shuts down: shut down now, off this thread. Nothing else
            // starts or stops an SDL subsystem until the destructor has joined it.
            audioUp_ = false;
            struct Job {
                const MixerLibrary* mix;
                std::shared_ptr<std::atomic<int>> stage;
            };
            auto shutDown = [](void* data) {
                std::unique_ptr<Job> job(static_cast<Job*>(data));
                job->mix->Quit();
                *job->stage = 1;
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                *job->stage = 2;
                return 0;
            };
            auto* job = new Job{mix_.get(), closingStage_};
            if (kThreads) closing_ = SDL_CreateThread(shutDown, "audio shutdown", job);
            if (!closing_) shutDown(job);
        }
        return;
    }
    mix_->AllocateChannels(kChannels);
    mix_->ReserveChannels(kSpeechChannel + 1);
    open_ = true;
    if (paused_) setPaused(true);
    if (auto music = std::exchange(waitingMusic_, std::nullopt)) startMusic(*music);
    for (const std::string& f : std::exchange(waitingLoads_, {})) load(f);
}

SdlSound::~SdlSound() {
    // The loader posts nothing once it has ended; what it posted runs before this or never.
    if (mixLoader_) SDL_WaitThread(mixLoader_, nullptr);
    stopLoader();
    if (open_) {
        mix_->HaltMusic();
        mix_->HaltChannel(-1);
    }
    // Halted, nothing plays them: they can go while the device is still open.
    music_.reset();
    chunks_.clear();
    loaded_.clear();
    if (closing_) {
        // At the process's end, once the mixer is shut, SDL's device watcher is all the thread
        // still waits for, and at its low priority a busy machine can keep it from seeing that
        // it must stop for minutes: after a moment, the process's end stops it instead.
        if (leaveOpen_) {
            for (int waited = 0; waited < kCloseGraceMs && *closingStage_ < 2; waited += 10) {
                SDL_Delay(10);
            }
        }
        if (leaveOpen_ && *closingStage_ == 1) {
            SDL_DetachThread(closing_);
        } else {
            SDL_WaitThread(closing_, nullptr);
        }
    }
    if (open_ && leaveOpen_) {
        // The process ends next and closes the device with it; closing it here would wait for
        // SDL's audio threads.
        mix_->Pause(-1);
        return;
    }
    if (open_) mix_->CloseAudio();
    if (audioUp_) {
        mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlSound::playMusic(const MusicSpec& request) {
    if (!started_) {
        waitingMusic_ = request;
        return;
    }
    if (open_) startMusic(request);
}

void SdlSound::startMusic(const MusicSpec& request) {
    const auto found = file(request.file);
    if (!found) return;
    const std::string& file = *found;
    MusicPtr music(mix_->LoadMUS(file.c_str()), MixerFree{mix_.get()});
    if (!music) {
        diagnostics_.once("sound:" + file, file + ": cannot be played: " + Mix_GetError());
        return;
    }
    if (music_) mix_->HaltMusic();
    music_ = std::move(music);
    // SDL_mixer streams music outside its numbered channels, so the channel's volume is given
    // to the stream itself, and nothing else the app plays can take its place or its volume.
    musicVolume_ = request.volume;
    mix_->VolumeMusic(musicMuted_ ? 0 : mixerVolume(musicVolume_));
    const int loops = request.loops < 0 ? -1 : request.loops;
    const int fadeMs = static_cast<int>(std::max(0.0, request.fadeInMs));
    if (mix_->FadeInMusic(music_.get(), loops, fadeMs) != 0) {
        diagnostics_.say(file + ": cannot be played: " + Mix_GetError());
    }
}

void SdlSound::preload(const std::string& path) {
    const auto found = assetFile(assetsRoot_, path);
    // A path out of the assets is told when it is played, as ever.
    if (!found || chunks_.count(*found)) return;
    if (!started_) {
        waitingLoads_.push_back(*found);
        return;
    }
    if (open_) load(*found);
}

void SdlSound::load(const std::string& file) {
    if (!kThreads) return;
    {
        std::lock_guard lock(mutex_);
        if (loaded_.count(file) || loading_ == file ||
            std::find(queued_.begin(), queued_.end(), file) != queued_.end())
            return;
        queued_.push_back(file);
        if (!loader_) {
            loader_ = SDL_CreateThread(
                [](void* sound) {
                    static_cast<SdlSound*>(sound)->loaderWork();
                    return 0;
                },
                "sound loader", this);
            // Without it, a sound is decoded when first played, as it always was.
            if (!loader_) {
                queued_.clear();
                return;
            }
        }
    }
    changed_.notify_all();
}

void SdlSound::loaderWork() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queued_.empty(); });
        if (stopping_) return;
        loading_ = queued_.front();
        queued_.pop_front();
        const std::string file = *loading_;
        lock.unlock();
        // Decoding reads only what the open device settled; it plays nothing.
        Loaded result;
        result.chunk = ChunkPtr(mix_->LoadWAV(file.c_str()), MixerFree{mix_.get()});
        if (!result.chunk) result.error = Mix_GetError();
        lock.lock();
        loaded_.emplace(file, std::move(result));
        loading_.reset();
        changed_.notify_all();
    }
}

void SdlSound::stopLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
    }
    changed_.notify_all();
    if (loader_) SDL_WaitThread(loader_, nullptr);
    loader_ = nullptr;
}

Mix_Chunk* SdlSound::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second.get();
    std::optional<Loaded> ready;
    {
        std::unique_lock lock(mutex_);
        auto queued = std::find(queued_.begin(), queued_.end(), file);
        if (queued != queued_.end()) {
            // Not begun: decoding it here is no slower than waiting for the loader.
            queued_.erase(queued);
        } else {
            changed_.wait(lock, [&] { return loading_ != file; });
            if (auto done = loaded_.find(file); done != loaded_.end()) {
                ready = std::move(done->second);
                loaded_.erase(done);
            }
        }
    }
    if (!ready) {
        ready.emplace();
        ready->chunk = ChunkPtr(mix_->LoadWAV(file.c_str()), MixerFree{mix_.get()});
        if (!ready->chunk) ready->error = Mix_GetError();
    }
    if (!ready->chunk) {
        diagnostics_.once("sound:" + file, file + ": cannot be played: " + ready->error);
    }
    return chunks_.emplace(file, std::move(ready->chunk)).first->second.get();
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
    if (open_) mix_->VolumeMusic(musicMuted_ ? 0 : mixerVolume(musicVolume_));
}

void SdlSound::setSoundsMuted(bool muted) {
    soundsMuted_ = muted;
    if (open_ && muted) mix_->HaltChannel(-1);
}

void SdlSound::play(const std::string& path) {
    if (!open_ || soundsMuted_) return;
    const auto found = file(path);
    if (!found) return;
    Mix_Chunk* c = chunk(*found);
    // Any free channel; when every channel is busy the sound is simply not heard.
    if (c) mix_->PlayChannel(-1, c, 0);
}

void SdlSound::speak(const std::string& path) {
    if (!open_ || soundsMuted_) return;
    const auto found = file(path);
    if (!found) return;
    if (Mix_Chunk* c = chunk(*found)) mix_->PlayChannel(kSpeechChannel, c, 0);
}

void SdlSound::stopSpeaking() {
    if (open_) mix_->HaltChannel(kSpeechChannel);
}

double SdlSound::lengthMs(const std::string& path) {
    // Read from the file, as the headless backend does, so both wait for a word alike.
    return soundLengthMs(assetsRoot_, path);
}

void SdlSound::setPaused(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        mix_->PauseMusic();
        mix_->Pause(-1);
    } else {
        mix_->ResumeMusic();
        mix_->Resume(-1);
    }
}

}  // namespace lv
