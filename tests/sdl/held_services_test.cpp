// What the app's thread is handed during the window's start: every request that would reach
// the display or the mixer waits until the event thread releases it, then runs there, in the
// order the app asked, and every later one runs at once.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/common/held_services.h"

namespace lv {
namespace {

// Notes each call, with the thread it came on.
class NotingSound : public Sound {
  public:
    // Filled only through note(), in the order the calls arrive, as short readable texts that the
    // tests compare whole.
    std::vector<std::string> calls;
    // Grows in step with calls: entry i is the thread that made call i, since note() pushes to
    // both.
    std::vector<std::thread::id> threads;

    void playMusic(const MusicSpec& music) override { note("music " + music.file); }
    void play(const std::string& file) override { note("play " + file); }
    void speak(const std::string& file) override { note("speak " + file); }
    void stopSpeaking() override { note("stop speaking"); }
    // Answers without noting anything, so asking for a length leaves calls empty even though the
    // question reached this object.
    double lengthMs(const std::string& file) override { return file == "word.mp3" ? 640 : 0; }
    void preload(const std::string& file) override { note("preload " + file); }
    void setMusicMuted(bool muted) override { note(muted ? "music muted" : "music on"); }
    void setSoundsMuted(bool muted) override { note(muted ? "sounds muted" : "sounds on"); }

  private:
    void note(std::string call) {
        calls.push_back(std::move(call));
        threads.push_back(std::this_thread::get_id());
    }
};

// Notes what would reach the display, but not the thread it came on. The three questions give
// fixed answers and leave no note.
class NotingSystem : public System {
  public:
    std::vector<std::string> calls;

    std::string platformName() const override { return "Linux"; }
    std::string documentsDir() const override { return "/documents"; }
    std::string tempDir() const override { return "/temp"; }
    void openUrl(const std::string& url) override { calls.push_back("open " + url); }
    void alert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons) override {
        // Only the first button is noted, and at(0) throws on an empty list, so an alert tried
        // here needs at least one button.
        calls.push_back("alert " + title + ": " + message + " [" + buttons.at(0) + "]");
    }
    void setStatusBarHidden(bool hidden) override {
        calls.push_back(hidden ? "status bar hidden" : "status bar shown");
    }
    void setIdleTimerEnabled(bool enabled) override {
        calls.push_back(enabled ? "idle timer on" : "idle timer off");
    }
};

TEST(HeldServices, RequestsWaitForTheReleaseAndRunOnItsThreadInOrder) {
    NotingSound sound;
    NotingSystem system;
    // One queue is shared by both wrappers, so a single release() lets go of the sound requests
    // and the system requests alike.
    HeldRequests held;
    HeldSound heldSound(sound, held);
    HeldSystem heldSystem(system, held);

    // Written on the app thread and read here only after join(), so neither value needs a lock.
    double length = 0;
    std::string folder;
    std::thread app([&] {
        heldSound.setMusicMuted(true);
        heldSound.playMusic({.file = "Music/menu.mp3"});
        heldSound.preload("Menu/tap.wav");
        heldSystem.setIdleTimerEnabled(false);
        heldSound.play("Menu/tap.wav");
        heldSystem.alert("Sound", "Cannot be played", {"OK"});
        heldSound.speak("word.mp3");
        heldSound.stopSpeaking();
        heldSystem.openUrl("https://example.org/");
        heldSystem.setStatusBarHidden(true);
        heldSound.setSoundsMuted(false);
        // What is only told answers at once.
        length = heldSound.lengthMs("word.mp3");
        folder = heldSystem.documentsDir();
    });
    // The release comes after this join, so a request that made its caller wait for it would hang
    // the test here. Returning at all shows that asking does not block.
    app.join();
    EXPECT_EQ(length, 640);
    EXPECT_EQ(folder, "/documents");
    EXPECT_EQ(heldSystem.platformName(), "Linux");
    EXPECT_EQ(heldSystem.tempDir(), "/temp");
    // Eight sound requests and three system requests have been asked by now, and none may have got
    // through.
    EXPECT_TRUE(sound.calls.empty());
    EXPECT_TRUE(system.calls.empty());

    // Runs the waiting requests on the test's own thread, which here plays the part of the event
    // thread.
    held.release();
    EXPECT_EQ(sound.calls,
              (std::vector<std::string>{"music muted", "music Music/menu.mp3",
                                        "preload Menu/tap.wav", "play Menu/tap.wav",
                                        "speak word.mp3", "stop speaking", "sounds on"}));
    EXPECT_EQ(system.calls,
              (std::vector<std::string>{"idle timer off", "alert Sound: Cannot be played [OK]",
                                        "open https://example.org/", "status bar hidden"}));
    // The app thread asked for all of these, yet each must have run on the thread that called
    // release().
    for (const auto& thread : sound.threads) EXPECT_EQ(thread, std::this_thread::get_id());

    // Released, each request runs as it is asked.
    heldSound.play("Menu/other.wav");
    // Nothing calls release() again, so finding this text at the end of the log shows that the
    // call went straight through.
    heldSystem.setIdleTimerEnabled(true);
    EXPECT_EQ(sound.calls.back(), "play Menu/other.wav");
    EXPECT_EQ(system.calls.back(), "idle timer on");
}

TEST(HeldServices, ARequestCarriedOutMayAskForAnotherInItsTurn) {
    HeldRequests held;
    std::vector<int> order;
    held.run([&] {
        order.push_back(1);
        // Asked while the queue is being worked off, this one joins the end, behind the request
        // that adds 2. Running it on the spot would give 1, 3, 2.
        held.run([&] { order.push_back(3); });
    });
    held.run([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    held.release();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // The queue has been let go and is empty, so this runs inside run() itself and 4 is there on
    // the next line.
    held.run([&] { order.push_back(4); });
    EXPECT_EQ(order.back(), 4);
}

}  // namespace
}  // namespace lv
