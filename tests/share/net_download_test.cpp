/*
 * Checks that a download either arrives whole under its name or leaves no file, and that addresses
 * and redirects are held to the same rules. The download tests start a local graph service, run
 * NetDownloader through the engine's event pump and then look at the temporary directory, the
 * console lines and the service's request log. The address tests are plain tables fed to
 * isAllowedAddress and sameOrigin. The redirect tests call httpFetch directly against a small
 * server on its own thread, which must be bound and running before the first request and stopped
 * before the thread is joined.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/net/address_policy.h"
#include "platform/net/http_fetch.h"
#include "platform/net/net_downloader.h"
#include "tests/share/net_test_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"
#include "tools/graph_service/graph_service.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// Directory order is unspecified, so the result suits comparison with an empty or one-entry list,
// not with a longer one.
std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    return out;
}

// Binary mode keeps the bytes as they are on every platform. A file that cannot be opened gives an
// empty string.
std::string contentOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The service and downloader are pointers because each test picks its own configuration. Call
// start() first; both are null until then.
class Download : public ::testing::Test {
  protected:
    void start(tools::GraphServiceConfig config = {}, DownloadOptions options = {}) {
        service = std::make_unique<tools::GraphService>(config);
        ASSERT_GT(service->start(), 0);
        downloader = std::make_unique<NetDownloader>(engine, system, console, options);
    }
    // Runs one download to its end and gives its outcome.
    std::optional<bool> fetch(const std::string& url, const std::string& name) {
        // Three results are possible: true, false, or empty if the pump gives up before the
        // callback runs. An empty optional equals neither true nor false, so a download that hangs
        // fails both kinds of expectation.
        std::optional<bool> outcome;
        downloader->download(url, name, [&](bool ok) { outcome = ok; }, {});
        pump.until([&] { return outcome.has_value(); });
        return outcome;
    }
    // Looks through all lines printed so far in the test, not just those of the last download.
    bool printedWith(const std::string& part) const {
        for (const auto& l : console.lines) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Engine engine;
    EventPump pump{engine};
    TempDir temp;
    BrowserSystem system{temp.path()};
    ConsoleLines console;
    std::unique_ptr<tools::GraphService> service;
    std::unique_ptr<NetDownloader> downloader;
};

TEST_F(Download, PictureArrivesWholeUnderItsNameAndNothingElseIsLeft) {
    start();
    EXPECT_EQ(fetch(service->address() + "/42/picture", "AnaLim42.png"), true);
    // Equality with a one-name list also rules out a leftover partial or temporary file.
    EXPECT_EQ(filesIn(temp.path()), std::vector<std::string>{"AnaLim42.png"});
    const std::string png = contentOf(fs::path(temp.path()) / "AnaLim42.png");
    // The first four bytes of the PNG signature, enough to tell the picture from an error page
    // saved under its name.
    EXPECT_EQ(png.substr(0, 4), "\x89PNG");
    EXPECT_EQ(service->pictureRequests(), std::vector<std::string>{"42"});
}

TEST_F(Download, ABodyPastTheCapIsAbandonedAndWritesNothing) {
    DownloadOptions small;
    // The picture is 5000 bytes against a cap of 1000, so the download has to stop partway and
    // discard what it has.
    small.limits.maxBodyBytes = 1000;
    start({.pictureBytes = 5000}, small);
    EXPECT_EQ(fetch(service->address() + "/42/picture", "AnaLim42.png"), false);
    EXPECT_TRUE(filesIn(temp.path()).empty());
    EXPECT_TRUE(printedWith("larger than 1000 bytes"));
}

TEST_F(Download, NamesThatAreNotOnePlainFileNameAreRefused) {
    start();
    // Covers both slashes, the two directory names and the empty name. The backslash is refused on
    // every platform, though only some treat it as a separator.
    for (const char* name : {"../AnaLim42.png", "a/b.png", "", "..", ".", "a\\b.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fetch(service->address() + "/42/picture", name), false);
    }
    EXPECT_TRUE(filesIn(temp.path()).empty());
    // The first name would have landed one level above the download directory, where filesIn()
    // does not look.
    EXPECT_FALSE(fs::exists(fs::path(temp.path()).parent_path() / "AnaLim42.png"));
    // The names are refused before any request is made, not after the picture has come.
    EXPECT_TRUE(service->pictureRequests().empty());
}

TEST_F(Download, PlainHttpToAnotherMachineIsRefusedBeforeAnyTraffic) {
    start();
    EXPECT_EQ(fetch("http://example.com/42/picture", "AnaLim42.png"), false);
    EXPECT_TRUE(printedWith("plain http is allowed only to this machine"));
    EXPECT_TRUE(filesIn(temp.path()).empty());
}

TEST_F(Download, ErrorStatusIsAFailure) {
    start();
    EXPECT_EQ(fetch(service->address() + "/me", "me.png"), false);  // 401 without a token
    EXPECT_TRUE(filesIn(temp.path()).empty());
}

TEST(AddressPolicy, HttpsAnywherePlainHttpOnlyToThisMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://graph.facebook.com/me", true},
        {"http://127.0.0.1:8080/me", true},
        {"http://127.1.2.3/x", true},
        {"http://localhost:1/x", true},
        {"http://[::1]:9/x", true},
        {"http://example.com/x", false},
        {"http://10.0.0.1/x", false},
        {"http://127.0.0.1.example.com/x", false},
        {"http://127.0.0.1@example.com/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a reason from an earlier refusal cannot linger. It must stay
        // empty exactly when the address is allowed.
        std::string why;
        EXPECT_EQ(isAllowedAddress(c.url, why), c.allowed) << c.url;
        EXPECT_EQ(why.empty(), c.allowed) << c.url;
    }
}

TEST(AddressPolicy, SameOriginIsSchemeHostAndPort) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    // A missing port means the scheme's default, 443 or 80, and host names ignore case. User
    // information before an @ is no part of the origin. An address that cannot be parsed matches
    // nothing, not even itself, as the last case shows.
    const Case cases[] = {
        {"https://graph.example.com/me", "https://graph.example.com/other?x=1", true},
        {"https://graph.example.com/me", "https://GRAPH.example.com/me", true},
        {"https://graph.example.com/me", "https://graph.example.com:443/me", true},
        {"http://127.0.0.1/me", "http://127.0.0.1:80/x", true},
        {"https://graph.example.com/me", "http://graph.example.com/me", false},
        {"https://graph.example.com/me", "https://graph.example.com:8443/me", false},
        {"https://graph.example.com/me", "https://cdn.example.com/me", false},
        {"https://graph.example.com/me", "https://graph.example.com.evil.test/me", false},
        {"https://graph.example.com/me", "https://evil.test@graph.example.com/me", true},
        {"http://127.0.0.1:8080/me", "http://127.0.0.2:8080/me", false},
        {"http://127.0.0.1:8080/me", "not an address", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sameOrigin(c.a, c.b), c.same) << c.a << " / " << c.b;
        // The answer must not depend on which address comes first.
        EXPECT_EQ(sameOrigin(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

// Every redirect is a new address and is checked like the first; the number is capped.
class Redirects : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Get("/hop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/final");
        });
        server.Get("/final", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("final", "text/plain");
        });
        server.Get("/away", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("http://example.com/final");
        });
        server.Get("/loop", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/loop");
        });
        // Had the post been followed, /final would have answered, so a status of 302 shows that
        // the client stopped here.
        server.Post("/post", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/final");
        });
        // No length announced up front: only counting the bytes as they come can stop it.
        server.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
            // Each call sends 512 bytes and nothing marks the end, so the body goes on until the
            // client hangs up and the write fails.
            res.set_chunked_content_provider("application/octet-stream",
                                             [](size_t, httplib::DataSink& sink) {
                                                 const std::string block(512, 'x');
                                                 return sink.write(block.data(), block.size());
                                             });
        });
        // Binding comes before the thread starts, so the port is known at once. Listening blocks,
        // hence the thread, and the wait below keeps a test from asking too early.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // Stopping makes the listening call return; joining first would wait forever.
        server.stop();
        thread.join();
    }
    // The method can be changed despite the name, and the default limits supply the cap of three
    // redirects.
    HttpResult get(const std::string& path, const std::string& method = "GET",
                   HttpLimits limits = {}) {
        return httpFetch(
            {.url = "http://127.0.0.1:" + std::to_string(port) + path, .method = method}, limits);
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
};

TEST_F(Redirects, FollowedCheckedAndCapped) {
    const HttpResult followed = get("/hop");
    EXPECT_TRUE(followed.success());
    EXPECT_EQ(followed.body, "final");

    const HttpResult away = get("/away");
    EXPECT_FALSE(away.completed);
    // The message shows that the address rule refused the hop, and not merely that the other host
    // could not be reached.
    EXPECT_NE(away.error.find("plain http is allowed only to this machine"), std::string::npos);

    const HttpResult loop = get("/loop");
    EXPECT_FALSE(loop.completed);
    EXPECT_NE(loop.error.find("more than 3 redirects"), std::string::npos);

    const HttpResult post = get("/post", "POST");
    EXPECT_TRUE(post.completed);
    EXPECT_EQ(post.status, 302);  // a post is never sent on elsewhere
}

TEST_F(Redirects, BodyWithoutALengthIsCutOffAtTheCap) {
    // Eight blocks of 512 bytes fill 4096 exactly, so the next one goes past the cap. The other
    // limits keep their defaults.
    const HttpResult endless = get("/endless", "GET", {.maxBodyBytes = 4096});
    EXPECT_FALSE(endless.completed);
    EXPECT_NE(endless.error.find("larger than 4096 bytes"), std::string::npos);
    EXPECT_LE(endless.body.size(), 4096u);
}

}  // namespace
}  // namespace lv::test
