/*
 * Wraps the system and sound services so that calls which must wait are stored as closures.
 * HeldSystem and HeldSound pass such calls to a HeldRequests, which queues them until release()
 * has drained the queue and from then on runs them directly on the calling thread.
 */
#include "platform/common/held_services.h"

#include <utility>

namespace lv {

void HeldRequests::run(std::function<void()> request) {
    {
        std::lock_guard lock(mutex_);
        if (held_) {
            queued_.push_back(std::move(request));
            return;
        }
    }
    // Runs outside the lock, so a request may itself call run() without deadlocking on the mutex.
    request();
}

void HeldRequests::release() {
    // A request carried out may ask for another; it joins the queue and runs in its turn.
    for (;;) {
        std::vector<std::function<void()>> queued;
        {
            std::lock_guard lock(mutex_);
            // Finding the queue empty and clearing `held_` happen under one lock, so no request
            // can be queued after the last look and be left behind.
            if (queued_.empty()) {
                held_ = false;
                return;
            }
            // Taking the whole batch lets the requests run unlocked, while newer ones gather for
            // the next round.
            queued.swap(queued_);
        }
        for (auto& request : queued) request();
    }
}

void HeldSystem::openUrl(const std::string& url) {
    held_.run([this, url] { system_.openUrl(url); });
}

void HeldSystem::alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons) {
    // The arguments are captured by value because the caller's strings may be gone when the queue
    // runs; `this` is not copied, so the wrapper must still exist then.
    held_.run([this, title, message, buttons] { system_.alert(title, message, buttons); });
}

void HeldSystem::setStatusBarHidden(bool hidden) {
    held_.run([this, hidden] { system_.setStatusBarHidden(hidden); });
}

void HeldSystem::setIdleTimerEnabled(bool enabled) {
    held_.run([this, enabled] { system_.setIdleTimerEnabled(enabled); });
}

void HeldSound::playMusic(const MusicSpec& music) {
    held_.run([this, music] { sound_.playMusic(music); });
}

void HeldSound::play(const std::string& file) {
    held_.run([this, file] { sound_.play(file); });
}

void HeldSound::speak(const std::string& file) {
    held_.run([this, file] { sound_.speak(file); });
}

void HeldSound::stopSpeaking() {
    held_.run([this] { sound_.stopSpeaking(); });
}

void HeldSound::preload(const std::string& file) {
    held_.run([this, file] { sound_.preload(file); });
}

void HeldSound::setMusicMuted(bool muted) {
    held_.run([this, muted] { sound_.setMusicMuted(muted); });
}

void HeldSound::setSoundsMuted(bool muted) {
    held_.run([this, muted] { sound_.setSoundsMuted(muted); });
}

}  // namespace lv
