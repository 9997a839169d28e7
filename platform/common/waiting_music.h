#pragma once

#include <optional>
#include <string>

#include "platform/services/sound.h"

namespace lv {

// Sound for a page whose assets arrive after start-up: music asked for before its file is
// here starts when it comes (see assetsArrived()), with the fade-in it was asked with, rather
// than failing once and never playing. Short sounds pass straight on.
class WaitingMusic : public Sound {
  public:
    WaitingMusic(Sound& sound, std::string assetsRoot)
        : sound_(sound), assetsRoot_(std::move(assetsRoot)) {}

    void playMusic(const MusicSpec& music) override;
    void play(const std::string& file) override { sound_.play(file); }
    void speak(const std::string& file) override { sound_.speak(file); }
    void stopSpeaking() override { sound_.stopSpeaking(); }
    double lengthMs(const std::string& file) override { return sound_.lengthMs(file); }
    void preload(const std::string& file) override { sound_.preload(file); }
    void setMusicMuted(bool muted) override { sound_.setMusicMuted(muted); }
    void setSoundsMuted(bool muted) override { sound_.setSoundsMuted(muted); }

    // Starts the waiting music if its file is here now.
    void assetsArrived();

  private:
    bool here(const MusicSpec& music) const;

    Sound& sound_;
    std::string assetsRoot_;
    std::optional<MusicSpec> waiting_;
};

}  // namespace lv
