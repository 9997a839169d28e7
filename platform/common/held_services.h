#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/services/sound.h"
#include "platform/services/system.h"

namespace lv {

// Requests kept for the event thread while the window is being made there. The window's start
// makes the app on a thread of its own meanwhile, and what the app asks of the display cannot
// be done before the window is up, nor from that thread: it is queued, and the event thread
// carries the queue out once the app's thread is done. This folder may include no SDL header
// (the build's include check holds it to that), so nothing here can reach the display itself.
class HeldRequests {
  public:
    // `request` at once once released; queued until then.
    void run(std::function<void()> request);
    // On the event thread: the queued requests in the order they came, and every later one at
    // once.
    void release();

  private:
    std::mutex mutex_;
    bool held_ = true;
    std::vector<std::function<void()>> queued_;
};

// The system as the app is handed it by the window's start: what it only tells (its name, its
// folders, files and clock) passes straight through; what reaches the display or the window
// (the browser, alerts, the status bar, the idle timer) waits in `held` until it is released.
class HeldSystem : public System {
  public:
    HeldSystem(System& system, HeldRequests& held) : system_(system), held_(held) {}

    std::string platformName() const override { return system_.platformName(); }
    std::string documentsDir() const override { return system_.documentsDir(); }
    std::string tempDir() const override { return system_.tempDir(); }
    void openUrl(const std::string& url) override;
    void alert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons) override;
    void setStatusBarHidden(bool hidden) override;
    void setIdleTimerEnabled(bool enabled) override;
    bool isFile(const std::string& path) const override { return system_.isFile(path); }
    bool canRead(const std::string& path) const override { return system_.canRead(path); }
    std::int64_t wallClockSeconds() const override { return system_.wallClockSeconds(); }
    std::string userLanguage() const override { return system_.userLanguage(); }

  private:
    System& system_;
    HeldRequests& held_;
};

// The sound as the app is handed it by the window's start: a sound's length, read from its
// file, passes straight through; everything that plays, loads or mutes waits in `held` until it
// is released.
class HeldSound : public Sound {
  public:
    HeldSound(Sound& sound, HeldRequests& held) : sound_(sound), held_(held) {}

    void playMusic(const MusicSpec& music) override;
    void play(const std::string& file) override;
    void speak(const std::string& file) override;
    void stopSpeaking() override;
    double lengthMs(const std::string& file) override { return sound_.lengthMs(file); }
    void preload(const std::string& file) override;
    void setMusicMuted(bool muted) override;
    void setSoundsMuted(bool muted) override;

  private:
    Sound& sound_;
    HeldRequests& held_;
};

}  // namespace lv
