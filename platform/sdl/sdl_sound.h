#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/sound.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace lv {

class Diagnostics;
class SdlLibraries;

// Sound through SDL_mixer: one streamed music and short sounds played once each. A device or
// file that cannot be opened is told once and leaves the app silent, never stopped.
class SdlSound : public Sound {
  public:
    SdlSound(std::string assetsRoot, Diagnostics& diagnostics);
    ~SdlSound() override;
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    void playMusic(const MusicSpec& music) override;
    void play(const std::string& file) override;
    void speak(const std::string& file) override;
    void stopSpeaking() override;
    double lengthMs(const std::string& file) override;
    void setMusicMuted(bool muted) override;
    void setSoundsMuted(bool muted) override;

    // Holds the music and every sound where they are (a page that is hidden), or lets them go
    // on.
    void setPaused(bool paused);

  private:
    Mix_Chunk* chunk(const std::string& file);
    // The file behind an asset path; nothing, told once, when the path leads out of the assets.
    std::optional<std::string> file(const std::string& path);

    std::string assetsRoot_;
    Diagnostics& diagnostics_;
    std::unique_ptr<SdlLibraries> audio_;
    bool open_ = false;
    Mix_Music* music_ = nullptr;
    double musicVolume_ = 1;
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: cannot be loaded
};

}  // namespace lv
