/*
 * Hands sign-ins and graph requests to the page's script and turns its answers into listener
 * events. A call goes through an EM_JS function to `lumavocFacebook`; when the script's promise
 * settles, the answer text is copied into a shared buffer, and the exported answer function reads
 * it, builds an event and posts it to the engine. The buffer and the pointer to the current client
 * are file-wide, so filling the buffer and reporting the answer must follow each other directly.
 * An answer whose client is gone is dropped.
 */
#include "platform/net/browser/browser_facebook_client.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/services/console.h"

namespace lv {

namespace {

// The script bodies below pass these as the bare numbers 1 and 2, so both places must change
// together.
enum AnswerKind { kSignIn = 1, kRequest = 2 };

// The script's answers, one at a time: it fills the buffer, then calls lumavoc_facebook_answer.
std::string answerText;
// Weak, so that an answer arriving after the client's destruction finds nothing to lock. A newly
// built client takes over all later answers.
std::weak_ptr<BrowserFacebookClient::Core> activeClient;

}  // namespace

// What the event thread knows; the script's answers reach it through `activeClient`.
struct BrowserFacebookClient::Core {
    Core(Engine& engine, const Settings& settings, Console& console)
        : engine(engine), settings(settings), console(console) {}

    Engine& engine;
    // Held by value, unlike its neighbours, so the caller's settings need not outlive the
    // constructor.
    Settings settings;
    Console& console;
    FacebookListener listener;
    // Set by login and cleared by the first sign-in answer handled on the event thread.
    bool signingIn = false;

    void deliver(const FacebookEvent& ev) {
        // A copy: the listener may start a new sign-in and so replace itself.
        FacebookListener target = listener;
        if (target.onEvent && target.owner.alive()) target.onEvent(ev);
    }
};

}  // namespace lv

// clang-format off
EM_JS(void, lumavoc_js_facebook_sign_in,
      (const char* appId, const char* permissions, const char* dialog, const char* graph), {
    const answer = function (phase) {
        // The length leaves out the terminating zero, hence the one more: 'login' needs 6 bytes.
        const size = lengthBytesUTF8(phase) + 1;
        stringToUTF8(phase, _lumavoc_facebook_buffer(size), size);
        // Only the phase 'login' counts as success; every other phase becomes an error event that
        // carries its text.
        _lumavoc_facebook_answer(1, phase === 'login' ? 1 : 0);
    };
    const fb = typeof self !== 'undefined' ? self.lumavocFacebook : undefined;
    if (!fb) {
        console.warn('Facebook sign-in failed: the page has no sign-in script');
        answer('loginFailed');
        return;
    }
    fb.signIn(UTF8ToString(appId), UTF8ToString(permissions).split(',').filter(Boolean),
              UTF8ToString(dialog), UTF8ToString(graph))
        .then(answer, function () { answer('loginFailed'); });
});

// The fields cross into the script as JSON text, since only numbers and pointers can be passed
// directly. A rejected promise is answered as an error with empty text.
EM_JS(void, lumavoc_js_facebook_request,
      (const char* graph, const char* path, const char* method, const char* fieldsJson), {
    const answer = function (result) {
        const size = lengthBytesUTF8(result.text) + 1;
        stringToUTF8(result.text, _lumavoc_facebook_buffer(size), size);
        _lumavoc_facebook_answer(2, result.ok ? 1 : 0);
    };
    const fb = typeof self !== 'undefined' ? self.lumavocFacebook : undefined;
    if (!fb) {
        answer({ ok: false, text: "" });
        return;
    }
    fb.request(UTF8ToString(graph), UTF8ToString(path), UTF8ToString(method),
               JSON.parse(UTF8ToString(fieldsJson)))
        .then(answer, function () { answer({ ok: false, text: "" }); });
});
// clang-format on

extern "C" {

// Room for the text of the next answer, `size` bytes with its terminating zero.
EMSCRIPTEN_KEEPALIVE char* lumavoc_facebook_buffer(int size) {
    // Even a size of zero or less leaves one zero byte, so the pointer can be written to and read
    // as an empty string.
    lv::answerText.assign(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
    return lv::answerText.data();
}

EMSCRIPTEN_KEEPALIVE void lumavoc_facebook_answer(int kind, int ok) {
    using lv::FacebookEvent;
    auto core = lv::activeClient.lock();
    if (!core) return;
    FacebookEvent ev;
    // Read up to the first zero, because the buffer's own length counts the terminator.
    const std::string text(lv::answerText.c_str());
    if (kind == lv::kSignIn) {
        ev.type = FacebookEvent::Type::Session;
        ev.phase = text;
        ev.isError = ok == 0;
    } else {
        ev.type = FacebookEvent::Type::Request;
        ev.response = text;
        ev.isError = ok == 0;
    }
    // The client may go between this call and the posted work, so the work locks it afresh.
    std::weak_ptr<lv::BrowserFacebookClient::Core> weak = core;
    core->engine.post([weak, kind, ev] {
        auto c = weak.lock();
        if (!c) return;
        if (kind == lv::kSignIn) {
            // Requests skip this test, as each of them is owed its own event.
            if (!c->signingIn) return;
            c->signingIn = false;
        }
        c->deliver(ev);
    });
}

}  // extern "C"

namespace lv {

BrowserFacebookClient::BrowserFacebookClient(Engine& engine, const Settings& settings,
                                             Console& console)
    : core_(std::make_shared<Core>(engine, settings, console)) {
    activeClient = core_;
}

BrowserFacebookClient::~BrowserFacebookClient() = default;

void BrowserFacebookClient::login(const std::string& appId,
                                  const std::vector<std::string>& permissions,
                                  FacebookListener listener) {
    core_->listener = std::move(listener);
    std::string scope;
    // {"a", "b"} becomes "a,b". An empty list becomes empty text, which the script's filter turns
    // back into an empty list.
    for (const auto& p : permissions) scope += (scope.empty() ? "" : ",") + p;
    // While a sign-in is under way the script shows its window again and answers both calls
    // with the one outcome; only the first answer becomes an event, for this listener, the
    // latest.
    core_->signingIn = true;
    lumavoc_js_facebook_sign_in(appId.c_str(), scope.c_str(),
                                core_->settings.facebookDialogAddress.c_str(),
                                core_->settings.graphServiceAddress.c_str());
}

void BrowserFacebookClient::request(const std::string& path, const std::string& method,
                                    const std::map<std::string, std::string>& fields) {
    // The match is exact: "post" in lower case goes out as GET.
    const std::string verb = method == "POST" ? "POST" : "GET";
    const std::string fieldsJson = nlohmann::json(fields).dump();
    lumavoc_js_facebook_request(core_->settings.graphServiceAddress.c_str(), path.c_str(),
                                verb.c_str(), fieldsJson.c_str());
}

std::unique_ptr<FacebookClient> makeFacebookClient(Engine& engine, System& /*system*/,
                                                   const Settings& settings, Console& console) {
    return std::make_unique<BrowserFacebookClient>(engine, settings, console);
}

}  // namespace lv
