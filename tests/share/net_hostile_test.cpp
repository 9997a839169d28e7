// The desktop network services against peers that misbehave, each a loopback server of the
// test's own: redirects to another host, answers that never come or never end, redirect loops,
// a certificate that signs itself, and tokens that would break a header open. Whatever
// happens, the token must stay in memory.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/net/http_fetch.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "tests/share/loopback_server.h"
#include "tests/share/net_test_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

const std::string kToken = "EAAG-sekrit-7f3c9a";

// Short enough that a stalled peer costs the run little, long enough for loopback traffic on
// a busy machine.
constexpr HttpLimits kQuick{
    .connectTimeoutMs = 2000, .totalTimeoutMs = 400, .maxRedirects = 3, .maxBodyBytes = 64 * 1024};

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string queryValue(const std::string& url, const std::string& key) {
    std::smatch m;
    if (!std::regex_search(url, m, std::regex("[?&]" + key + "=([^&]*)"))) return {};
    return percentDecoded(m[1].str());
}

std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Answers with a redirect to `to`.
httplib::Server::Handler redirectTo(std::string to) {
    return [to](const httplib::Request&, httplib::Response& res) { res.set_redirect(to); };
}

httplib::Server::Handler answer(std::string body) {
    return [body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/json");
    };
}

// A body that never ends and announces no length.
httplib::Server::Handler endless(Gate& gate) {
    return [&gate](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider(
            "application/octet-stream", [&gate](size_t, httplib::DataSink& sink) {
                const std::string block(4096, 'x');
                return !gate.isOpen() && sink.write(block.data(), block.size());
            });
    };
}

// No answer until the gate opens.
httplib::Server::Handler stalled(Gate& gate) {
    return [&gate](const httplib::Request&, httplib::Response& res) {
        gate.wait();
        res.set_content("{}", "application/json");
    };
}

// A body that starts and then trickles, a byte at a time, until the gate opens.
httplib::Server::Handler trickle(Gate& gate) {
    return [&gate](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("application/json",
                                         [&gate](size_t, httplib::DataSink& sink) {
                                             if (gate.wait(std::chrono::milliseconds(50)))
                                                 return false;
                                             return sink.write("{", 1);
                                         });
    };
}

// Two plain servers on two loopback hosts and one TLS server that vouches for itself. Each
// test sets its routes, then calls listen(). The first server also hands out the token.
class Peers : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(certificate.ok());
        ASSERT_TRUE(first.bind("127.0.0.1"));
        ASSERT_TRUE(other.bind("127.0.0.2"));
        ASSERT_TRUE(tls.bind("127.0.0.1"));
        first.routes().Post("/oauth/access_token", [this](const httplib::Request&,
                                                          httplib::Response& res) {
            res.set_content(nlohmann::json{{"access_token", token()}}.dump(), "application/json");
        });
    }
    void listen() {
        for (auto* s : {&first, &other, &tls}) s->listen();
    }
    void TearDown() override {
        gate.open();
        client.reset();
        downloader.reset();
        first.stop();
        other.stop();
        tls.stop();
        expectTokenNowhere();
    }

    std::string token() {
        std::lock_guard lock(tokenMutex);
        return issuedToken;
    }
    // A new client, signed in with `token` through the first server; the test plays the
    // browser.
    bool signIn(const std::string& token = kToken) {
        {
            std::lock_guard lock(tokenMutex);
            issuedToken = token;
        }
        settings.graphServiceAddress = first.address();
        settings.facebookDialogAddress = first.address() + "/dialog/oauth";
        client = std::make_unique<NetFacebookClient>(
            engine, system, settings, console,
            FacebookClientOptions{.signInTimeout = std::chrono::seconds(10), .limits = kQuick});
        const std::size_t opened = system.opened.size();
        client->login(settings.facebookAppId, {"publish_stream"},
                      {[this](const FacebookEvent& ev) { events.push_back(ev); }, life});
        if (system.opened.size() != opened + 1) return false;
        const std::string dialog = system.opened.back();
        const std::string back =
            queryValue(dialog, "redirect_uri") + "?code=c0de&state=" + queryValue(dialog, "state");
        if (!plainGet(back)) return false;
        return pump.until([&] { return !events.empty(); }) && events.back().phase == "login";
    }
    // Sends one graph request and gives its answer.
    FacebookEvent graph(const std::string& path) {
        const std::size_t before = events.size();
        client->request(path, "GET", {});
        EXPECT_TRUE(pump.until([&] { return events.size() > before; }));
        return events.size() > before ? events.back() : FacebookEvent{};
    }
    std::optional<bool> download(const std::string& url) {
        if (!downloader)
            downloader =
                std::make_unique<NetDownloader>(engine, system, console, DownloadOptions{kQuick});
        std::optional<bool> outcome;
        downloader->download(url, "AnaLim42.png", [&](bool ok) { outcome = ok; }, {});
        pump.until([&] { return outcome.has_value(); });
        return outcome;
    }
    HttpResult fetch(const std::string& url, std::vector<std::string> headers = {}) {
        HttpResult r = httpFetch({.url = url, .headers = std::move(headers)}, kQuick);
        errors.push_back(r.error);
        return r;
    }
    bool printedWith(const std::string& part) const {
        return std::any_of(console.lines.begin(), console.lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    std::vector<std::string> filesIn() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(temp.path()))
            out.push_back(e.path().filename().string());
        return out;
    }
    // The token, or its secret part, in nothing the app let out: console lines, errors,
    // addresses handed to the browser, alerts, and the names and bytes of its files.
    void expectTokenNowhere() {
        std::vector<std::string> out = console.lines;
        out.insert(out.end(), errors.begin(), errors.end());
        out.insert(out.end(), system.opened.begin(), system.opened.end());
        out.insert(out.end(), system.alerts.begin(), system.alerts.end());
        for (const auto& e : events) out.push_back(e.response);
        for (const auto& e : fs::recursive_directory_iterator(temp.path())) {
            out.push_back(e.path().string());
            if (e.is_regular_file()) out.push_back(contentOf(e.path()));
        }
        for (const auto& text : out) EXPECT_EQ(text.find("sekrit"), std::string::npos) << text;
    }

    SelfSignedCertificate certificate;
    Gate gate;
    std::mutex tokenMutex;
    std::string issuedToken;
    LoopbackServer first;
    LoopbackServer other;
    LoopbackServer tls{certificate.server()};
    Settings settings;
    Engine engine;
    EventPump pump{engine};
    TempDir temp;
    BrowserSystem system{temp.path()};
    ConsoleLines console;
    Lifetime life;
    std::vector<FacebookEvent> events;
    std::vector<std::string> errors;
    std::unique_ptr<NetFacebookClient> client;
    std::unique_ptr<NetDownloader> downloader;
};

// What each request header the final hop was sent, by the way the chain went.
TEST_F(Peers, CredentialsGoOnlyToTheFirstAddressesSchemeHostAndPort) {
    LoopbackServer otherPort;  // the first host on another port
    ASSERT_TRUE(otherPort.bind("127.0.0.1"));
    for (auto* s : {&first.routes(), &other.routes(), &otherPort.routes()}) {
        s->Get("/seen", answer("{}"));
    }
    first.routes().Get("/same", redirectTo("/seen"));
    first.routes().Get("/host", redirectTo(other.address() + "/seen"));
    first.routes().Get("/port", redirectTo(otherPort.address() + "/seen"));
    // Away and back again: once the credentials have left the chain they stay out.
    first.routes().Get("/round", redirectTo(other.address() + "/back"));
    other.routes().Get("/back", redirectTo(first.address() + "/seen"));
    listen();
    otherPort.listen();

    struct Case {
        const char* path;
        LoopbackServer* lastHop;
        bool credentialsThere;
    };
    const Case cases[] = {
        {"/same", &first, true},
        {"/host", &other, false},
        {"/port", &otherPort, false},
        {"/round", &first, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResult r =
            fetch(first.address() + c.path, {"Authorization: Bearer " + kToken,
                                             "Cookie: session=sekrit", "Accept: application/json"});
        EXPECT_TRUE(r.success()) << r.error;
        const auto entries = c.lastHop->log.entries();
        ASSERT_FALSE(entries.empty());
        const auto& seen = entries.back();
        EXPECT_EQ(seen.path, "/seen");
        EXPECT_EQ(seen.headers.count("authorization"), c.credentialsThere ? 1u : 0u);
        EXPECT_EQ(seen.headers.count("cookie"), c.credentialsThere ? 1u : 0u);
        EXPECT_EQ(seen.headers.count("accept"), 1u);  // other headers go on
    }
    otherPort.stop();
    for (const auto* s : {&other, &otherPort}) {
        for (const auto& e : s->log.entries()) EXPECT_EQ(e.headers.count("authorization"), 0u);
    }
}

TEST_F(Peers, GraphAnswerRedirectedToAnotherHostGetsNoToken) {
    first.routes().Get("/me", redirectTo(other.address() + "/profile"));
    other.routes().Get("/profile", answer(R"({"first_name":"Ana","last_name":"Lim","id":"42"})"));
    listen();
    ASSERT_TRUE(signIn());
    const FacebookEvent ev = graph("me");
    EXPECT_FALSE(ev.isError);
    EXPECT_EQ(nlohmann::json::parse(ev.response, nullptr, false).value("id", ""), "42");
    const auto entries = other.log.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].headers.count("authorization"), 0u);
    // The graph service itself did get it.
    const auto asked = first.log.entries();
    ASSERT_FALSE(asked.empty());
    ASSERT_EQ(asked.back().headers.count("authorization"), 1u);
    EXPECT_EQ(asked.back().headers.find("authorization")->second, "Bearer " + kToken);
}

TEST_F(Peers, TokensThatWouldBreakTheHeaderOpenNeverReachARequest) {
    first.routes().Get("/me", answer(R"({"first_name":"Ana","last_name":"Lim","id":"42"})"));
    listen();
    const std::string tokens[] = {
        kToken + "\r\nX-Injected: yes",
        kToken + "\nX-Injected: yes",
        kToken + "\rX-Injected: yes",
        kToken + std::string("\0X-Injected: yes", 16),
    };
    for (const auto& token : tokens) {
        SCOPED_TRACE(nlohmann::json(token).dump());
        events.clear();
        console.lines.clear();
        ASSERT_TRUE(signIn(token));
        const std::size_t before = first.log.count();
        const FacebookEvent ev = graph("me");
        // Answered like a request that failed on the way: an error, and no profile in it.
        EXPECT_EQ(ev.type, FacebookEvent::Type::Request);
        EXPECT_TRUE(ev.isError);
        const auto doc = nlohmann::json::parse(ev.response, nullptr, false);
        ASSERT_TRUE(doc.is_object());
        EXPECT_TRUE(doc.contains("error"));
        EXPECT_FALSE(doc.contains("id"));
        EXPECT_TRUE(
            printedWith("Facebook request GET me: refused, the access token holds a "
                        "line break"));
        EXPECT_EQ(first.log.count(), before);  // nothing went out
        expectTokenNowhere();
    }
    for (const auto& e : first.log.entries()) EXPECT_EQ(e.headers.count("x-injected"), 0u);
}

TEST_F(Peers, HeaderLinesWithABreakAreRefusedBeforeAnyTraffic) {
    first.routes().Get("/seen", answer("{}"));
    listen();
    const std::string headers[] = {"X-Note: a\r\nX-Injected: yes", "X-Note: a\nb", "X-Note: a\rb",
                                   std::string("X-Note: a\0b", 11)};
    for (const auto& header : headers) {
        const HttpResult r = fetch(first.address() + "/seen", {header});
        EXPECT_FALSE(r.completed);
        EXPECT_NE(r.error.find("line break"), std::string::npos) << r.error;
    }
    EXPECT_EQ(first.log.count(), 0u);
    // A clean header goes through, so the refusals above were about the breaks.
    EXPECT_TRUE(fetch(first.address() + "/seen", {"X-Note: a"}).success());
}

TEST_F(Peers, AnswersThatStallAreGivenUp) {
    first.routes().Get("/silent", stalled(gate));
    first.routes().Get("/trickle", trickle(gate));
    first.routes().Get("/me", stalled(gate));
    listen();
    for (const char* path : {"/silent", "/trickle"}) {
        SCOPED_TRACE(path);
        const HttpResult r = fetch(first.address() + path);
        EXPECT_FALSE(r.completed);
        EXPECT_NE(r.error.find("Timeout"), std::string::npos) << r.error;
    }
    // Through the downloader and the client: a failed download that writes nothing, and a
    // graph answer that is an error.
    EXPECT_EQ(download(first.address() + "/trickle"), false);
    EXPECT_TRUE(filesIn().empty());
    ASSERT_TRUE(signIn());
    EXPECT_TRUE(graph("me").isError);
    EXPECT_TRUE(printedWith("Facebook request GET me failed: "));
}

TEST_F(Peers, BodiesPastTheCapAreCutOff) {
    first.routes().Get("/endless", endless(gate));
    first.routes().Get("/me", endless(gate));
    // A length announced up front that is past the cap: refused before the body comes.
    first.routes().Get("/huge", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(std::size_t(1) << 40, "image/png",
                                 [](size_t, size_t, httplib::DataSink& sink) {
                                     const std::string block(4096, 'x');
                                     return sink.write(block.data(), block.size());
                                 });
    });
    listen();
    for (const char* path : {"/endless", "/huge"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(download(first.address() + path), false);
        EXPECT_TRUE(printedWith("larger than 65536 bytes"));
        EXPECT_TRUE(filesIn().empty());
        console.lines.clear();
    }
    ASSERT_TRUE(signIn());
    EXPECT_TRUE(graph("me").isError);
    EXPECT_TRUE(
        printedWith("Facebook request GET me failed: the answer is larger than 65536 bytes"));
}

TEST_F(Peers, RedirectLoopsEndAtTheCap) {
    // Round and round between the two hosts.
    first.routes().Get("/ping", redirectTo(other.address() + "/pong"));
    other.routes().Get("/pong", redirectTo(first.address() + "/ping"));
    listen();
    EXPECT_EQ(download(first.address() + "/ping"), false);
    EXPECT_TRUE(printedWith("more than 3 redirects"));
    EXPECT_TRUE(filesIn().empty());
    EXPECT_EQ(first.log.count() + other.log.count(), 4u);  // the first hop and three redirects
}

TEST_F(Peers, ACertificateThatSignsItselfIsRefused) {
    tls.routes().Get("/me", answer("{}"));
    tls.routes().Post("/oauth/access_token", answer(R"({"access_token":"x"})"));
    listen();
    const HttpResult r = fetch(tls.address("https") + "/me", {"Authorization: Bearer " + kToken});
    EXPECT_FALSE(r.completed);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(download(tls.address("https") + "/me"), false);
    EXPECT_TRUE(filesIn().empty());

    // A graph service behind it: the code is never exchanged, so the sign-in fails.
    settings.graphServiceAddress = tls.address("https");
    settings.facebookDialogAddress = first.address() + "/dialog/oauth";
    client = std::make_unique<NetFacebookClient>(engine, system, settings, console,
                                                 FacebookClientOptions{.limits = kQuick});
    client->login(settings.facebookAppId, {"publish_stream"},
                  {[this](const FacebookEvent& ev) { events.push_back(ev); }, life});
    ASSERT_EQ(system.opened.size(), 1u);
    const std::string& dialog = system.opened[0];
    ASSERT_TRUE(plainGet(queryValue(dialog, "redirect_uri") +
                         "?code=c0de&state=" + queryValue(dialog, "state")));
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].phase, "loginFailed");
    EXPECT_TRUE(printedWith("Facebook sign-in failed: "));
    EXPECT_EQ(tls.log.count(), 0u);
}

}  // namespace
}  // namespace lv::test
