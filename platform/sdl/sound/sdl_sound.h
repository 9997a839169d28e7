#pragma once

// The backend's sound (platform/sdl/sound/), on SDL2_mixer, which is loaded when sound starts
// (mixer_library.h), not linked.
//
// Implemented:
//  [x] One streamed music with its fade-in and loops, short sounds on free channels, spoken
//      lines on a channel of their own that cut off the line before.
//  [x] Music and sounds muted apart; everything paused while the window or page is hidden.
//  [x] Sounds named ahead decoded on a loader thread.
//  [x] A device brought up after the first frame, the mixer loaded meanwhile on a thread.
//  [ ] Sound without a device: a device that cannot be opened leaves the app silent.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sound/mixer_library.h"
#include "platform/services/sound.h"

struct SDL_Thread;

namespace lv {

class Diagnostics;

// Sound through SDL_mixer: one streamed music and short sounds played once each. A device, a
// mixer library or a file that cannot be opened is told once and leaves the app silent, never
// stopped.
//
// The device may be brought up late (Start::Deferred, then start()), so that a window shows its
// first frame without waiting for the audio libraries, which start() loads; music asked for before
// then starts once the device is up. Short sounds named ahead (preload) are decoded on a loader
// thread, so that a tap finds its sound ready; one tapped before it is ready is waited for, never
// decoded twice.
//
// When the device cannot be opened, SDL's audio is shut down at once on a thread of its own,
// so that no device-watching thread of SDL's keeps waking the app; the destructor waits for it.
// With leaveOpenAtExit(), an open device is silenced but left to the process's end to close,
// so that quitting waits for no audio thread.
class SdlSound : public Sound {
  public:
    enum class Start { Now, Deferred };
    SdlSound(std::string assetsRoot, Diagnostics& diagnostics, Start when = Start::Now);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    // Runs a function on the event thread, later.
    using Post = std::function<void(std::function<void()>)>;
    // Brings the device up, once; nothing after the first call. Given `post`, the mixer library
    // loads on a thread of its own (it brings fourteen libraries of its own, too many to load
    // in one frame) and the device comes up in the work it posts back; until then everything
    // waits as before start(). What is posted must run while this sound exists, or never.
    void start(Post post = nullptr);
    // Whether the device is up, so that checks can tell "no sound here" from a fault.
    bool open() const { return open_; }

    void playMusic(const MusicSpec& music) override;
    void play(const std::string& file) override;
    void speak(const std::string& file) override;
    void stopSpeaking() override;
    double lengthMs(const std::string& file) override;
    void preload(const std::string& file) override;
    void setMusicMuted(bool muted) override;
    void setSoundsMuted(bool muted) override;

    // Holds the music and every sound where they are (a page that is hidden), or lets them go
    // on.
    void setPaused(bool paused);
    // For the app's last moments: the destructor leaves an open device to the process's end.
    void leaveOpenAtExit() { leaveOpen_ = true; }

  private:
    // A short sound decoded, or why it could not be.
    struct Loaded {
        ChunkPtr chunk;
        std::string error;
    };
    void bringUp();
    Mix_Chunk* chunk(const std::string& file);
    void load(const std::string& file);
    void loaderWork();
    void stopLoader();
    // The file behind an asset path; nothing, told once, when the path leads out of the assets.
    std::optional<std::string> file(const std::string& path);
    void startMusic(const MusicSpec& music);

    std::string assetsRoot_;
    Diagnostics& diagnostics_;
    bool audioUp_ = false;   // SDL's audio subsystem is held
    bool starting_ = false;  // start() was called
    bool started_ = false;   // the device is open, or known not to be
    bool open_ = false;
    bool leaveOpen_ = false;
    // SDL's own threads, so that SDL frees what it keeps per thread (its error text) when they
    // end. This one shuts SDL's audio down after a device that could not be opened.
    SDL_Thread* closing_ = nullptr;
    // How far that thread is: 1 once the mixer is shut and only SDL's own audio is left, 2 once
    // it is done. Shared with the thread, which may outlive this at the process's end.
    std::shared_ptr<std::atomic<int>> closingStage_ = std::make_shared<std::atomic<int>>(0);
    // Loaded by start(), or by the thread it starts; it outlives every chunk and music below.
    std::unique_ptr<MixerLibrary> mix_;
    std::string mixError_;  // why mix_ could not be loaded
    SDL_Thread* mixLoader_ = nullptr;
    Post post_;
    MusicPtr music_;
    std::optional<MusicSpec> waitingMusic_;  // asked for before the device was up
    std::vector<std::string> waitingLoads_;  // named before the device was up
    double musicVolume_ = 1;
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
    bool paused_ = false;
    std::map<std::string, ChunkPtr> chunks_;  // null: cannot be loaded

    // The loader thread and what it shares with the event thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::string> queued_;
    std::optional<std::string> loading_;
    std::map<std::string, Loaded> loaded_;
    bool stopping_ = false;
    SDL_Thread* loader_ = nullptr;
};

}  // namespace lv
