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
};

}  // namespace lv
