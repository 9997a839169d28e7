#pragma once

#include <string>

namespace lv {

struct MusicSpec {
    std::string file;  // asset path, streamed
    int channel = 1;
    double volume = 1;  // of the channel, 0 to 1
    int loops = -1;     // -1: without end
    double fadeInMs = 0;
};

class Sound {
  public:
    virtual ~Sound() = default;
    virtual void playMusic(const MusicSpec& music) = 0;
    // Plays a short sound once on any free channel; a missing file is silent.
    virtual void play(const std::string& file) = 0;
    // Speaks a line (a spoken prompt) on a voice of its own that short sounds never take,
    // cutting off the line that voice may still be speaking. Muted like a short sound.
    virtual void speak(const std::string& file) = 0;
    // The line being spoken stops at once; nothing happens when none is.
    virtual void stopSpeaking() = 0;
    // How long `file` plays, in ms, the same on every backend; 0 when it cannot be told.
    virtual double lengthMs(const std::string& file) = 0;
    // A short sound that may soon be played: made ready ahead, so that playing it waits for
    // nothing. Playing works the same without it.
    virtual void preload(const std::string& /*file*/) {}

    // Switches kept by the sound itself, so that whoever plays never needs to know them.
    // Muted music streams on unheard and comes back where it has got to; a muted short sound
    // is not heard at all, and muting cuts off those still playing.
    virtual void setMusicMuted(bool muted) = 0;
    virtual void setSoundsMuted(bool muted) = 0;
};

}  // namespace lv
