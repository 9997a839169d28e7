/*
 * Signs in through the system's browser and sends graph requests, waiting for the network on work
 * queues while the state stays on the event thread. login answers from a token it already has,
 * shows a pending sign-in page again, or starts a new sign-in: a local listener is opened, the
 * browser is sent to the dialog, and a worker waits for the redirect and trades its code for a
 * token. The outcome is posted back and stored in the Core, where request finds the token. Posted
 * work holds the Core weakly, so results for a destroyed client are dropped.
 */
#include "platform/net/net_facebook_client.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/engine.h"
#include "platform/net/address_policy.h"
#include "platform/net/loopback_callback.h"
#include "platform/net/pkce.h"
#include "platform/services/console.h"
#include "platform/services/system.h"
#include "platform/services/url_text.h"

namespace lv {

// What the event thread knows. Only the event thread touches it; workers reach it through a
// weak reference in the work they post back.
struct NetFacebookClient::Core {
    Core(Engine& engine, System& system, Console& console, const Settings& settings)
        : engine(engine), system(system), console(console), settings(settings) {}

    Engine& engine;
    System& system;
    Console& console;
    Settings settings;

    FacebookListener listener;
    // Filled by a successful sign-in. While it is there, login opens no browser, and without it
    // request sends nothing.
    std::optional<std::string> accessToken;
    // True from the opening of the page until its outcome is handled on the event thread, which
    // keeps sign-ins to one at a time.
    bool signingIn = false;
    std::string dialogUrl;  // of the sign-in under way, to show again on a second tap

    void deliver(const FacebookEvent& ev) {
        // A copy: the listener may start a new sign-in and so replace itself.
        FacebookListener target = listener;
        if (target.onEvent && target.owner.alive()) target.onEvent(ev);
    }
};

namespace {

FacebookEvent sessionEvent(const std::string& phase) {
    FacebookEvent ev;
    ev.type = FacebookEvent::Type::Session;
    ev.phase = phase;
    // "login" is the only phase of success, so a cancelled sign-in is marked as an error too.
    ev.isError = phase != "login";
    return ev;
}

// The outcome of one browser round trip, worked out on the sign-in thread.
struct SignInOutcome {
    std::string phase;
    std::optional<std::string> accessToken;
    // For the console; empty when there is nothing to explain, as after a success or the user's
    // own cancelling.
    std::string diagnostic;
};

// Copies of what the sign-in thread needs, so that it does not read the Core.
struct SignInRequest {
    std::string appId;
    std::string state;
    std::string verifier;
    std::string tokenAddress;
    std::chrono::milliseconds timeout;
    HttpLimits limits;
};

// Trades the browser's code for an access token. The verifier proves that the same program began
// the sign-in, since only its challenge went out with the dialog address. `redirectUri` must equal
// the one sent there, or the service will not accept the code.
SignInOutcome exchangeCode(const SignInRequest& r, const std::string& redirectUri,
                           const std::string& code, const std::atomic<bool>& stopping) {
    HttpRequest post;
    post.url = r.tokenAddress;
    post.method = "POST";
    post.formBody = formEncode({{"client_id", r.appId},
                                {"redirect_uri", redirectUri},
                                {"code", code},
                                {"code_verifier", r.verifier},
                                {"grant_type", "authorization_code"}});
    const HttpResult result = httpFetch(post, r.limits, &stopping);
    if (!result.success()) {
        // The error text is set only when no whole response arrived; otherwise the status is the
        // reason.
        const std::string why = result.completed
                                    ? "the service answered " + std::to_string(result.status)
                                    : result.error;
        return {"loginFailed", std::nullopt, "Facebook sign-in failed: " + why};
    }
    // With exceptions switched off, malformed JSON gives a value that is not an object and so ends
    // as a missing token.
    const auto doc = nlohmann::json::parse(result.body, nullptr, false);
    if (doc.is_object()) {
        auto it = doc.find("access_token");
        // The type is tested before the value is read, because get would throw on a number or
        // null.
        if (it != doc.end() && it->is_string() && !it->get<std::string>().empty()) {
            return {"login", it->get<std::string>(), {}};
        }
    }
    return {"loginFailed", std::nullopt, "Facebook sign-in failed: no access token in the answer"};
}

SignInOutcome awaitBrowser(LoopbackCallback& callback, const SignInRequest& r,
                           const std::atomic<bool>& stopping) {
    const auto query = callback.wait(r.timeout, stopping);
    // The wait also comes back empty when it is stopped, so this comes first; otherwise a shutdown
    // would be printed as a timeout.
    if (stopping) return {"loginFailed", std::nullopt, {}};
    if (!query) {
        return {"loginFailed", std::nullopt,
                "Facebook sign-in: no answer from the browser in time"};
    }
    auto param = [&](const char* key) -> std::string {
        // A missing parameter reads as empty, so an answer without `code` and one with an empty
        // `code` are treated alike.
        auto it = query->find(key);
        return it == query->end() ? std::string() : it->second;
    };
    // The value sent with the dialog address must come back unchanged. It is compared before
    // `error` and `code` are looked at, so that a stray request to the local port is not taken for
    // the service's answer.
    if (param("state") != r.state) {
        return {"loginFailed", std::nullopt,
                "Facebook sign-in: the answer does not belong to this sign-in"};
    }
    if (!param("error").empty()) {
        // Declining is the user's choice: it has a phase of its own and prints nothing.
        if (param("error") == "access_denied") return {"loginCancelled", std::nullopt, {}};
        return {"loginFailed", std::nullopt, "Facebook sign-in refused by the service"};
    }
    if (param("code").empty()) {
        return {"loginFailed", std::nullopt, "Facebook sign-in: the answer carries no code"};
    }
    return exchangeCode(r, callback.redirectUri(), param("code"), stopping);
}

}  // namespace

NetFacebookClient::NetFacebookClient(Engine& engine, System& system, const Settings& settings,
                                     Console& console, FacebookClientOptions options)
    : core_(std::make_shared<Core>(engine, system, console, settings)), options_(options) {}

NetFacebookClient::~NetFacebookClient() = default;

void NetFacebookClient::login(const std::string& appId, const std::vector<std::string>& permissions,
                              FacebookListener listener) {
    Core& core = *core_;
    core.listener = std::move(listener);
    if (core.accessToken) {
        std::weak_ptr<Core> weak = core_;
        // Posted even though the answer is known, so the listener is reached by the same path as
        // after a real sign-in.
        core.engine.post([weak] {
            if (auto c = weak.lock()) c->deliver(sessionEvent("login"));
        });
        return;
    }
    if (core.signingIn) {
        // The sign-in page may have been closed: show it again; its answer goes to this
        // listener, the latest.
        core.system.openUrl(core.dialogUrl);
        return;
    }
    startSignIn(appId, permissions);
}

// Everything that can fail here comes before `signingIn` is set, so after a failure the next login
// starts afresh.
void NetFacebookClient::startSignIn(const std::string& appId,
                                    const std::vector<std::string>& permissions) {
    Core& core = *core_;
    std::weak_ptr<Core> weak = core_;
    // Captures this function's locals by reference and so must not outlive it; the work it posts
    // copies only the weak pointer.
    auto fail = [&](const std::string& why) {
        core.console.print("Facebook sign-in failed: " + why);
        core.engine.post([weak] {
            if (auto c = weak.lock()) c->deliver(sessionEvent("loginFailed"));
        });
    };

    std::string why;
    if (!isAllowedAddress(core.settings.facebookDialogAddress, why)) {
        return fail("sign-in page " + core.settings.facebookDialogAddress + ": " + why);
    }
    SignInRequest r{appId,
                    randomUrlToken(32),
                    randomUrlToken(32),
                    core.settings.graphServiceAddress + "/oauth/access_token",
                    options_.signInTimeout,
                    options_.limits};
    // An empty state would match a callback that carries none, as missing parameters read as
    // empty, so the sign-in stops here.
    if (r.state.empty() || r.verifier.empty()) return fail("no secure random numbers");
    auto callback = std::make_shared<LoopbackCallback>();
    // Must come before the dialog address is built: redirectUri needs the port that the system
    // picks now.
    if (!callback->open()) return fail("no local port for the browser's answer");

    std::string scope;
    for (const auto& p : permissions) scope += (scope.empty() ? "" : ",") + p;
    const std::string& dialog = core.settings.facebookDialogAddress;
    // An address that already has a query is extended: one ending in "?v=1" goes on with
    // "&client_id=". Of the verifier only the challenge is sent.
    core.dialogUrl = dialog + (dialog.find('?') == std::string::npos ? "?" : "&") +
                     formEncode({{"client_id", appId},
                                 {"redirect_uri", callback->redirectUri()},
                                 {"response_type", "code"},
                                 {"state", r.state},
                                 {"code_challenge", pkceChallenge(r.verifier)},
                                 {"code_challenge_method", "S256"},
                                 {"scope", scope}});
    core.signingIn = true;
    core.system.openUrl(core.dialogUrl);

    // Taken out here because the worker may not touch the Core; the engine must therefore outlive
    // the queued work.
    Engine* engine = &core.engine;
    // The work shares ownership of the listener, which keeps the port open after this function
    // returns.
    signIn_.push([weak, engine, callback, r](const std::atomic<bool>& stopping) {
        SignInOutcome outcome = awaitBrowser(*callback, r, stopping);
        if (stopping) return;
        engine->post([weak, outcome = std::move(outcome)] {
            auto c = weak.lock();
            if (!c) return;
            // The state is settled before the event goes out, because the listener may call login
            // or request from inside its handler. With the flag still set, login would only open
            // the cleared address; with the token stored, a request can be sent at once.
            c->signingIn = false;
            c->dialogUrl.clear();
            if (!outcome.diagnostic.empty()) c->console.print(outcome.diagnostic);
            if (outcome.accessToken) c->accessToken = outcome.accessToken;
            c->deliver(sessionEvent(outcome.phase));
        });
    });
}

void NetFacebookClient::request(const std::string& path, const std::string& method,
                                const std::map<std::string, std::string>& fields) {
    Core& core = *core_;
    std::weak_ptr<Core> weak = core_;
    const std::string verb = method == "POST" ? "POST" : "GET";
    const std::string what = "Facebook request " + verb + " " + path;
    // A request that cannot be sent is answered like one that failed on the way.
    auto refuse = [&](const std::string& why) {
        core.console.print(what + ": " + why);
        core.engine.post([weak, why] {
            auto c = weak.lock();
            if (!c) return;
            FacebookEvent ev;
            ev.type = FacebookEvent::Type::Request;
            // For "not signed in" the response is {"error":{"message":"not signed in"}}, so the
            // listener can read the reason from the JSON.
            ev.response = nlohmann::json{{"error", {{"message", why}}}}.dump();
            ev.isError = true;
            c->deliver(ev);
        });
    };
    // Comes first, since the lines below read the token without asking whether it is there.
    if (!core.accessToken) return refuse("not signed in");
    // The token is the service's text; a line break in it would end the header early and
    // put whatever follows into a header of its own.
    if (!isHeaderSafe(*core.accessToken)) {
        return refuse("refused, the access token holds a line break");
    }

    HttpRequest req;
    req.method = verb;
    req.url = core.settings.graphServiceAddress + "/" + path;
    // A GET carries its fields in the address and a POST in the body; an empty map adds no
    // question mark.
    if (verb == "GET" && !fields.empty()) req.url += "?" + formEncode(fields);
    if (verb == "POST") req.formBody = formEncode(fields);
    // Sent as a header, the token stays out of the address, and httpFetch can drop it when a
    // redirect leaves the service's origin.
    req.headers.push_back("Authorization: Bearer " + *core.accessToken);

    Engine* engine = &core.engine;
    // Not put on `signIn_`, where work may wait for the browser until the sign-in times out.
    graph_.push(
        [weak, engine, req, what, limits = options_.limits](const std::atomic<bool>& stopping) {
            HttpResult result = httpFetch(req, limits, &stopping);
            if (stopping) return;
            engine->post([weak, what, result = std::move(result)] {
                auto c = weak.lock();
                if (!c) return;
                FacebookEvent ev;
                ev.type = FacebookEvent::Type::Request;
                ev.isError = !result.success();
                // An error status such as 400 still hands its body to the listener, which may hold
                // the service's explanation. After a failed transfer the response stays empty and
                // only the console gets the reason.
                if (result.completed) {
                    ev.response = result.body;
                    if (ev.isError) {
                        c->console.print(what + ": the service answered " +
                                         std::to_string(result.status));
                    }
                } else {
                    c->console.print(what + " failed: " + result.error);
                }
                c->deliver(ev);
            });
        });
}

std::unique_ptr<FacebookClient> makeFacebookClient(Engine& engine, System& system,
                                                   const Settings& settings, Console& console) {
    return std::make_unique<NetFacebookClient>(engine, system, settings, console);
}

}  // namespace lv
