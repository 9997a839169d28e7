/*
 * Stands in for the app's outside services during a scripted run: requests for sound, system
 * actions, banners, gates, finds, sign-ins and downloads become events on one shared Recorder, in
 * the order they are made. Most calls end there. The sound part also remembers the current music
 * and mute flags, and the gate part holds an answer. Sign-ins and downloads work in two steps: the
 * app's call stores a callback, and a later script command fires it through deliver() or
 * finishOldest().
 */
#include "platform/headless/headless_services.h"

#include <string_view>

#include "platform/services/file_names.h"
#include "platform/services/file_replace.h"
#include "platform/services/mp3_length.h"

namespace lv {

using Json = nlohmann::ordered_json;

// The spec is stored first because musicEvent() reads it from there. It also stays for later mute
// changes, which print the same music again.
void RecordedSound::playMusic(const MusicSpec& m) {
    music_ = m;
    musicEvent();
}

void RecordedSound::setMusicMuted(bool muted) {
    // Setting the same state twice prints nothing, so each event marks a real change.
    if (muted == musicMuted_) return;
    musicMuted_ = muted;
    // Before the first playMusic() only the flag changes; the music started later then carries the
    // mark.
    if (music_) musicEvent();
}

// Needs music_ to be set, since it is dereferenced unchecked; both callers make sure of that.
void RecordedSound::musicEvent() {
    const MusicSpec& m = *music_;
    Json fields = {{"file", m.file},
                   {"channel", m.channel},
                   {"volume", Recorder::number(m.volume)},
                   {"loops", m.loops},
                   {"fadeIn", Recorder::number(m.fadeInMs)}};
    // The key appears only when muted; audible music has no "muted" field at all, not a false one.
    if (musicMuted_) fields["muted"] = true;
    rec_.event("music", std::move(fields));
}

void RecordedSound::play(const std::string& file) {
    Json fields = {{"file", file}};
    if (soundsMuted_) fields["muted"] = true;
    rec_.event("sound", std::move(fields));
}

double RecordedSound::lengthMs(const std::string& file) {
    return soundLengthMs(assetsRoot_, file);
}

void RecordedSystem::openUrl(const std::string& url) {
    rec_.event("url", {{"url", url}});
}

void RecordedSystem::alert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons) {
    rec_.event("alert", {{"title", title}, {"message", message}, {"buttons", buttons}});
}

void RecordedSystem::setStatusBarHidden(bool hidden) {
    rec_.event("statusBar", {{"hidden", hidden}});
}

void RecordedSystem::setIdleTimerEnabled(bool enabled) {
    rec_.event("idleTimer", {{"enabled", enabled}});
}

void RecordedAdBanner::start(const std::map<std::string, std::string>&) {
    rec_.event("banner", {{"action", "start"}});
}

void RecordedAdBanner::show(double x, double y, double w, double h) {
    rec_.event("banner", {{"action", "show"},
                          {"x", Recorder::number(x)},
                          {"y", Recorder::number(y)},
                          {"w", Recorder::number(w)},
                          {"h", Recorder::number(h)}});
}

void RecordedAdBanner::hide() {
    rec_.event("banner", {{"action", "hide"}});
}

void RecordedGates::gate(GateState state, const std::string& guarding, const std::string& answer) {
    const char* name = state == GateState::Shown    ? "shown"
                       : state == GateState::Passed ? "passed"
                                                    : "refused";
    if (state == GateState::Shown) {
        answer_ = answer;
    } else {
        // Any state but Shown drops the answer, so gate-solve cannot replay the digits of a gate
        // that is gone.
        answer_.reset();
    }
    rec_.event("gate", {{"state", name}, {"for", guarding}});
}

void RecordedFinds::find(FindState state, const std::string& word, std::optional<int> firstTry) {
    const char* name = state == FindState::Asked   ? "asked"
                       : state == FindState::Right ? "right"
                       : state == FindState::Wrong ? "wrong"
                       : state == FindState::Done  ? "done"
                                                   : "left";
    Json fields = {{"state", name}};
    if (!word.empty()) fields["word"] = word;
    // Tests for presence, not value: a firstTry of 0 is still printed.
    if (firstTry) fields["firstTry"] = *firstTry;
    rec_.event("find", fields);
}

void ScriptedFacebook::login(const std::string& appId, const std::vector<std::string>& permissions,
                             FacebookListener listener) {
    listener_ = std::move(listener);
    hasListener_ = true;
    rec_.event("signin", {{"appId", appId}, {"permissions", permissions}});
}

void ScriptedFacebook::request(const std::string& path, const std::string& method,
                               const std::map<std::string, std::string>& fields) {
    // Starts as an object so that a request without fields prints {} and not null.
    Json f = Json::object();
    for (const auto& [k, v] : fields) f[k] = v;
    rec_.event("graph",
               {{"path", path}, {"method", method.empty() ? "GET" : method}, {"fields", f}});
}

// The result tells only whether a sign-in was ever made. If the listener's owner has ended, the
// event is dropped and this still returns true.
bool ScriptedFacebook::deliver(const FacebookEvent& ev) {
    if (!hasListener_) return false;
    // A copy: the listener may start a new sign-in and so replace itself.
    FacebookListener listener = listener_;
    if (listener.owner.alive() && listener.onEvent) listener.onEvent(ev);
    return true;
}

void ScriptedDownloader::download(const std::string& url, const std::string& fileName,
                                  std::function<void(bool)> done, Owner owner) {
    rec_.event("download", {{"url", url}, {"file", fileName}});
    // The callback is bound to its owner here, because the answer may come long after the owner
    // has ended.
    pending_.push_back({fileName, whileAlive(std::move(owner), std::move(done))});
}

bool ScriptedDownloader::finishOldest(bool ok) {
    if (pending_.empty()) return false;
    Pending p = std::move(pending_.front());
    // Removed before the callback runs, so a download started from inside it joins the back of the
    // queue. With A and B pending, the first answer goes to A and the next to B.
    pending_.pop_front();
    if (ok && isPlainFileName(p.fileName)) {
        // The smallest valid PNG: one transparent pixel.
        static const unsigned char kPng[] = {
            0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
            0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
            0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x44, 0x41, 0x54, 0x78,
            0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01, 0x0D, 0x0A, 0x2D, 0xB4, 0x00,
            0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
        // Written whole or not at all, as the real download does: a full disk fails it.
        std::string error;
        // The length is passed explicitly because the image contains zero bytes, where a plain C
        // string would end.
        ok = replaceFile(tempDir_ + "/" + p.fileName,
                         std::string_view(reinterpret_cast<const char*>(kPng), sizeof kPng), error);
    } else {
        ok = false;
    }
    // Receives the final outcome: download-ok still reports false if the name is not plain or the
    // write failed.
    if (p.done) p.done(ok);
    return true;
}

}  // namespace lv
