/*
 * Serves a small sign-in, profile and feed service over HTTP on the loopback interface. The dialog
 * issues a code bound to the client, redirect and PKCE challenge; the token exchange uses up that
 * code and issues a token; the profile and feed routes then ask for that token. Codes, tokens,
 * posts and picture requests are shared between the server's handler threads and the accessors, so
 * mutex_ guards them all. start() must have returned a port before address() is of use, and stop()
 * ends the listening thread.
 */
#include "tools/graph_service/graph_service.h"

#include <httplib.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/net/address_policy.h"
#include "platform/net/pkce.h"
#include "platform/services/url_text.h"

namespace lv::tools {

namespace {

using Json = nlohmann::json;

// A 2 x 2 opaque PNG in the app's teal.
const unsigned char kPicture[] = {
    0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
    0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0xF0,
    0xDF, 0xBC, 0x12, 0x88, 0x18, 0x20, 0x14, 0x00, 0x2D, 0x5A, 0x06, 0xAD, 0x5B, 0xF2, 0xDE,
    0x48, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

// Quotes are replaced too, because the results also go inside double-quoted href attributes. Each
// input character is handled once, so the ampersands of inserted entities are not escaped again.
std::string htmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void sendError(httplib::Response& res, int status, const std::string& message, int code) {
    res.status = status;
    res.set_content(
        Json{{"error", {{"message", message}, {"type", "OAuthException"}, {"code", code}}}}.dump(),
        "application/json");
}

// A missing parameter reads as empty, so callers need no separate test for its presence.
std::string param(const httplib::Request& req, const char* key) {
    return req.has_param(key) ? req.get_param_value(key) : std::string();
}

// The redirect must come back to the app on this machine: the dialog never sends a code
// anywhere else.
bool isLoopbackRedirect(const std::string& uri) {
    std::string why;
    // The address check alone does not settle the scheme here, so plain http is required as well;
    // the reason for a refusal is dropped.
    return uri.rfind("http://", 0) == 0 && isAllowedAddress(uri, why);
}

// Keeps a query the address already has: "/cb" grows "?code=x", while "/cb?a=1" grows "&code=x".
std::string withQuery(const std::string& uri, const Fields& fields) {
    return uri + (uri.find('?') == std::string::npos ? "?" : "&") + formEncode(fields);
}

// Pages of the app served from this machine may call the service from their scripts (the
// browser build signs in, reads the profile, fetches the picture and posts with fetch). Other
// origins get no CORS headers, so their scripts cannot read any answer.
bool isLoopbackOrigin(const std::string& origin) {
    std::string why;
    // An origin has no path, so a slash is added to make it a whole address. A request without an
    // Origin header gives an empty string, which fails the prefix test.
    return origin.rfind("http://", 0) == 0 && isAllowedAddress(origin + "/", why);
}

void allowLoopbackOrigin(const httplib::Request& req, httplib::Response& res) {
    const std::string origin = req.get_header_value("Origin");
    if (!isLoopbackOrigin(origin)) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    // The answer differs by origin, so a cache must not hand one origin's copy to another.
    res.set_header("Vary", "Origin");
}

std::string bearerToken(const httplib::Request& req) {
    const std::string header = req.get_header_value("Authorization");
    // The scheme is matched with its case and its trailing space: "Bearer abc" gives "abc".
    // Without either scheme the token is looked for among the parameters.
    for (const char* scheme : {"Bearer ", "OAuth "}) {
        if (header.rfind(scheme, 0) == 0) return header.substr(std::string(scheme).size());
    }
    return param(req, "access_token");
}

}  // namespace

GraphService::GraphService(GraphServiceConfig config)
    : config_(std::move(config)), server_(std::make_unique<httplib::Server>()) {
    routes();
}

GraphService::~GraphService() {
    stop();
}

int GraphService::start(int port) {
    // A second start while the thread is held changes nothing and returns the port in use,
    // whatever port was asked for.
    if (thread_.joinable()) return port_;
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
    } else {
        port_ = server_->bind_to_port("127.0.0.1", port) ? port : -1;
    }
    // On failure no thread is started, so stop() and the destructor have nothing to join.
    if (port_ <= 0) return port_ = -1;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        finished_ = true;
    });
    // stop() only takes effect once the server runs.
    while (!server_->is_running() && !finished_) std::this_thread::yield();
    return port_;
}

void GraphService::stop() {
    // Lets the destructor follow an explicit stop(), since a joined thread is no longer joinable.
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string GraphService::address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<Fields> GraphService::posts() const {
    // The copy is made under the lock, so the caller can read it while handlers go on adding
    // posts.
    std::lock_guard lock(mutex_);
    return posts_;
}

std::vector<std::string> GraphService::issuedTokens() const {
    std::lock_guard lock(mutex_);
    return tokens_;
}

std::vector<std::string> GraphService::pictureRequests() const {
    std::lock_guard lock(mutex_);
    return pictures_;
}

bool GraphService::authorised(const std::string& token) const {
    std::lock_guard lock(mutex_);
    return !token.empty() && std::find(tokens_.begin(), tokens_.end(), token) != tokens_.end();
}

void GraphService::routes() {
    // Runs after the route's own handler, so refusals carry the origin headers too and a page's
    // script can read the error.
    server_->set_post_routing_handler(
        [](const httplib::Request& req, httplib::Response& res) { allowLoopbackOrigin(req, res); });

    // The preflight a browser sends before a request with an Authorization header.
    server_->Options(R"(/.*)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = 204;
        // Another origin still gets the 204, but without the headers that would let its browser
        // send the real request.
        if (!isLoopbackOrigin(req.get_header_value("Origin"))) return;
        res.set_header("Access-Control-Allow-Methods", "GET, POST");
        res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type");
        res.set_header("Access-Control-Max-Age", "600");
    });

    server_->Get("/dialog/oauth", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string clientId = param(req, "client_id");
        const std::string redirect = param(req, "redirect_uri");
        const std::string state = param(req, "state");
        const std::string challenge = param(req, "code_challenge");
        // Checked before anything is built on the redirect. A refusal is answered here as JSON,
        // not by sending the browser to the address given.
        if (!isLoopbackRedirect(redirect)) {
            return sendError(res, 400, "redirect_uri must be a loopback http address", 191);
        }
        // An empty appId in the configuration accepts any client.
        if (!config_.appId.empty() && clientId != config_.appId) {
            return sendError(res, 400, "unknown client_id", 101);
        }
        if (param(req, "code_challenge_method") != "S256" || challenge.empty()) {
            return sendError(res, 400, "an S256 code_challenge is required", 100);
        }
        const std::string code = randomUrlToken(18);
        {
            std::lock_guard lock(mutex_);
            // Kept for the exchange, which must present the same client and redirect and a
            // verifier that fits the challenge.
            codes_[code] = {clientId, redirect, challenge};
        }
        // Both links return the state unchanged, so the app can match the answer to the sign-in it
        // began.
        const std::string next = withQuery(redirect, {{"code", code}, {"state", state}});
        const std::string cancel =
            withQuery(redirect, {{"error", "access_denied"}, {"state", state}});
        res.set_header("Cache-Control", "no-store");
        res.set_content(
            "<!doctype html><html><head><meta charset=\"utf-8\"><title>Sign in</title></head>"
            "<body><h1>Sign in to share from Lumavoc</h1><p>As " +
                htmlEscape(config_.profile.firstName + " " + config_.profile.lastName) +
                ", asking for: " + htmlEscape(param(req, "scope")) +
                "</p><p><a id=\"continue\" href=\"" + htmlEscape(next) +
                "\">Continue</a></p><p><a id=\"cancel\" href=\"" + htmlEscape(cancel) +
                "\">Cancel</a></p></body></html>",
            "text/html; charset=utf-8");
    });

    server_->Post("/oauth/access_token", [this](const httplib::Request& req,
                                                httplib::Response& res) {
        PendingCode pending;
        {
            std::lock_guard lock(mutex_);
            auto it = codes_.find(param(req, "code"));
            if (it == codes_.end()) return sendError(res, 400, "unknown or used code", 100);
            // Copied before the erase, which ends the life of the entry. Finding and erasing under
            // one lock means that of two requests with the same code only one gets through. The
            // checks come afterwards, so a failed exchange uses up the code as well.
            pending = it->second;
            codes_.erase(it);  // a code is good for one exchange only
        }
        if (param(req, "redirect_uri") != pending.redirectUri ||
            param(req, "client_id") != pending.clientId) {
            return sendError(res, 400, "the code was issued for another redirect", 100);
        }
        // The dialog saw only the challenge; deriving it again from the verifier shows that the
        // caller is the one who began the sign-in.
        if (pkceChallenge(param(req, "code_verifier")) != pending.challenge) {
            return sendError(res, 400, "the code verifier does not match", 100);
        }
        const std::string token = randomUrlToken(24);
        {
            std::lock_guard lock(mutex_);
            tokens_.push_back(token);
        }
        res.set_header("Cache-Control", "no-store");
        res.set_content(
            Json{{"access_token", token}, {"token_type", "bearer"}, {"expires_in", 5183944}}.dump(),
            "application/json");
    });

    server_->Get("/me", [this](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(bearerToken(req))) {
            return sendError(res, 401, "Invalid OAuth access token.", 190);
        }
        const GraphProfile& p = config_.profile;
        res.set_content(
            Json{{"first_name", p.firstName}, {"last_name", p.lastName}, {"id", p.id}}.dump(),
            "application/json");
    });

    server_->Post("/me/feed", [this](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(bearerToken(req))) {
            return sendError(res, 401, "Invalid OAuth access token.", 190);
        }
        Fields fields;
        // The token may arrive as a parameter and is no part of the post, so it is left out of the
        // record. If a key is repeated, the last value stays.
        for (const auto& [key, value] : req.params) {
            if (key != "access_token") fields[key] = value;
        }
        std::size_t n = 0;
        {
            std::lock_guard lock(mutex_);
            posts_.push_back(fields);
            // The count is read under the same lock as the append, so two posts at once get
            // different ids. With profile id "7" the first post is "7_1" and the second "7_2".
            n = posts_.size();
        }
        res.set_content(Json{{"id", config_.profile.id + "_" + std::to_string(n)}}.dump(),
                        "application/json");
    });

    server_->Get("/me/feed", [this](const httplib::Request& req, httplib::Response& res) {
        if (!authorised(bearerToken(req))) {
            return sendError(res, 401, "Invalid OAuth access token.", 190);
        }
        Json data = Json::array();
        // posts() takes the lock itself and returns a copy, so mutex_ must not be held here.
        for (const auto& post : posts()) data.push_back(post);
        res.set_content(Json{{"data", data}}.dump(), "application/json");
    });

    server_->Get(R"(/(.+)/picture)", [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            // The captured part of the path is whose picture was asked for: "/42/picture" records
            // "42". No token is needed.
            pictures_.push_back(req.matches[1]);
        }
        std::string body(reinterpret_cast<const char*>(kPicture), sizeof kPicture);
        // A configured size pads the picture with zero bytes, or cuts it when smaller; zero leaves
        // it as it is.
        if (config_.pictureBytes > 0) body.resize(config_.pictureBytes, '\0');
        res.set_content(body, "image/png");
    });
}

}  // namespace lv::tools
