#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/system.h"

namespace lv::test {

// Runs the work that network threads hand to the event thread until `done` holds, waking
// when work is posted. The deadline only keeps a broken test from hanging.
class EventPump {
  public:
    explicit EventPump(Engine& engine) : engine_(engine) {
        engine_.setWake([this] {
            std::lock_guard lock(mutex_);
            posted_ = true;
            cv_.notify_all();
        });
    }
    ~EventPump() { engine_.setWake(nullptr); }

    bool until(const std::function<bool()>& done,
               std::chrono::seconds deadline = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        for (;;) {
            engine_.runPosted();
            if (done()) return true;
            std::unique_lock lock(mutex_);
            if (!cv_.wait_until(lock, end, [this] { return posted_; })) return done();
            posted_ = false;
        }
    }

    // Waits until some work has been handed in, then runs it.
    bool untilPosted(std::chrono::seconds deadline = std::chrono::seconds(20)) {
        const auto end = std::chrono::steady_clock::now() + deadline;
        std::unique_lock lock(mutex_);
        while (!engine_.hasPosted()) {
            if (!cv_.wait_until(lock, end, [this] { return posted_; })) return false;
            posted_ = false;
        }
        lock.unlock();
        engine_.runPosted();
        return true;
    }

  private:
    Engine& engine_;
    std::mutex mutex_;
    std::condition_variable cv_;
    bool posted_ = false;
};

// A system whose browser is the test: opened addresses are kept.
class BrowserSystem : public System {
  public:
    BrowserSystem(std::string tempDir, std::string platform = "iPhone OS")
        : temp_(std::move(tempDir)), platform_(std::move(platform)) {}
    std::string platformName() const override { return platform_; }
    std::string documentsDir() const override { return temp_; }
    std::string tempDir() const override { return temp_; }
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void alert(const std::string& title, const std::string& message,
               const std::vector<std::string>&) override {
        alerts.push_back(title + ": " + message);
    }
    void setStatusBarHidden(bool) override {}
    void setIdleTimerEnabled(bool) override {}

    std::vector<std::string> opened;
    std::vector<std::string> alerts;

  private:
    std::string temp_;
    std::string platform_;
};

// A plain HTTP GET of a full "http://host:port/path?query" address.
inline httplib::Result plainGet(const std::string& url) {
    const auto slash = url.find('/', std::string("http://").size());
    httplib::Client client(url.substr(0, slash));
    client.set_connection_timeout(std::chrono::seconds(5));
    client.set_read_timeout(std::chrono::seconds(10));
    return client.Get(slash == std::string::npos ? "/" : url.substr(slash));
}

// The href of the link with the given id on the page, entities undone.
inline std::string linkOn(const std::string& page, const std::string& id) {
    std::smatch m;
    if (!std::regex_search(page, m, std::regex("id=\"" + id + "\" href=\"([^\"]*)\""))) return {};
    return std::regex_replace(m[1].str(), std::regex("&amp;"), "&");
}

// Plays the user at the sign-in page: opens it and follows its "Continue" or "Cancel" link.
inline bool answerSignInPage(const std::string& dialogUrl, const std::string& linkId) {
    auto page = plainGet(dialogUrl);
    if (!page || page->status != 200) return false;
    const std::string link = linkOn(page->body, linkId);
    return !link.empty() && plainGet(link);
}

}  // namespace lv::test
