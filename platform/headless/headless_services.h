#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/recorder.h"
#include "platform/services/ad_banner.h"
#include "platform/services/console.h"
#include "platform/services/downloader.h"
#include "platform/services/facebook.h"
#include "platform/services/find_watcher.h"
#include "platform/services/gate_watcher.h"
#include "platform/services/sound.h"
#include "platform/services/system.h"

namespace lv {

// The null layer: each service records what was asked of it and does nothing else.

class RecordedConsole : public Console {
  public:
    explicit RecordedConsole(Recorder& rec) : rec_(rec) {}
    void print(const std::string& line) override { rec_.console(line); }

  private:
    Recorder& rec_;
};

// Muted music and sounds still print their events, marked "muted".
class RecordedSound : public Sound {
  public:
    // Lengths are read from the files under `assetsRoot`; without one every length is 0.
    explicit RecordedSound(Recorder& rec, std::string assetsRoot = {})
        : rec_(rec), assetsRoot_(std::move(assetsRoot)) {}
    void playMusic(const MusicSpec& music) override;
    void play(const std::string& file) override;
    // A spoken line prints its "sound" event like any short sound; stopping it prints nothing.
    void speak(const std::string& file) override { play(file); }
    void stopSpeaking() override {}
    double lengthMs(const std::string& file) override;
    // Muting or unmuting music that plays prints its event again, in its new state.
    void setMusicMuted(bool muted) override;
    void setSoundsMuted(bool muted) override { soundsMuted_ = muted; }

  private:
    void musicEvent();

    Recorder& rec_;
    std::string assetsRoot_;
    std::optional<MusicSpec> music_;
    bool musicMuted_ = false;
    bool soundsMuted_ = false;
};

struct SystemPaths {
    std::string platformName;
    std::string documentsDir;
    std::string tempDir;
    std::string userLanguage;
};

class RecordedSystem : public System {
  public:
    RecordedSystem(Recorder& rec, SystemPaths paths) : rec_(rec), paths_(std::move(paths)) {}
    std::string platformName() const override { return paths_.platformName; }
    std::string documentsDir() const override { return paths_.documentsDir; }
    std::string tempDir() const override { return paths_.tempDir; }
    std::string userLanguage() const override { return paths_.userLanguage; }
    void openUrl(const std::string& url) override;
    void alert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons) override;
    void setStatusBarHidden(bool hidden) override;
    void setIdleTimerEnabled(bool enabled) override;

  private:
    Recorder& rec_;
    SystemPaths paths_;
};

class RecordedAdBanner : public AdBanner {
  public:
    explicit RecordedAdBanner(Recorder& rec) : rec_(rec) {}
    void start(const std::map<std::string, std::string>& publisherIds) override;
    void show(double x, double y, double w, double h) override;
    void hide() override;

  private:
    Recorder& rec_;
};

// Prints each parental gate's "gate" event and keeps the answer of the gate now shown, for
// gate-solve.
class RecordedGates : public GateWatcher {
  public:
    explicit RecordedGates(Recorder& rec) : rec_(rec) {}
    void gate(GateState state, const std::string& guarding, const std::string& answer) override;
    // The digits that pass the gate now shown; none when no gate is shown.
    const std::optional<std::string>& answer() const { return answer_; }

  private:
    Recorder& rec_;
    std::optional<std::string> answer_;
};

// Prints each question of the listening game as its "find" event.
class RecordedFinds : public FindWatcher {
  public:
    explicit RecordedFinds(Recorder& rec) : rec_(rec) {}
    void find(FindState state, const std::string& word, std::optional<int> firstTry) override;

  private:
    Recorder& rec_;
};

// A Facebook client answered by the script: fb-login, fb-cancel, fb-respond.
class ScriptedFacebook : public FacebookClient {
  public:
    explicit ScriptedFacebook(Recorder& rec) : rec_(rec) {}
    void login(const std::string& appId, const std::vector<std::string>& permissions,
               FacebookListener listener) override;
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& fields) override;

    // Delivers to the listener of the latest sign-in; false when there has been none.
    bool deliver(const FacebookEvent& ev);

  private:
    Recorder& rec_;
    FacebookListener listener_;
    bool hasListener_ = false;
};

// Downloads answered by the script: download-ok writes a small PNG, download-fail writes
// nothing. The oldest pending download is answered first.
class ScriptedDownloader : public Downloader {
  public:
    ScriptedDownloader(Recorder& rec, std::string tempDir)
        : rec_(rec), tempDir_(std::move(tempDir)) {}
    void download(const std::string& url, const std::string& fileName,
                  std::function<void(bool ok)> done, Owner owner) override;
    // False when nothing is pending.
    bool finishOldest(bool ok);

  private:
    struct Pending {
        std::string fileName;
        std::function<void(bool)> done;
    };
    Recorder& rec_;
    std::string tempDir_;
    std::deque<Pending> pending_;
};

}  // namespace lv
