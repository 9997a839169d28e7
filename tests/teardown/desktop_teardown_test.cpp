// The desktop build's teardown with network work still in flight: the app and its scenes go
// first, then the network services, whose workers are joined while the wake they call and the
// engine they post to are still there, then the wake, then the engine. Nothing that was in
// flight may run afterwards or leave a file behind.

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "platform/desktop/deferred_network.h"
#include "platform/headless/headless_services.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "platform/services/mt_random.h"
#include "platform/services/overlay_ad_banner.h"
#include "tests/share/net_test_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// Answers /stall with headers and then nothing, until it is let go.
class StallingServer {
  public:
    StallingServer() {
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("image/png", [this](std::size_t, httplib::DataSink&) {
                std::unique_lock lock(mutex_);
                ++stalled_;
                changed_.notify_all();
                changed_.wait(lock, [this] { return released_; });
                return false;
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }
    ~StallingServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        changed_.notify_all();
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/stall"; }
    void waitUntilStalled() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return stalled_ > 0; });
    }

  private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    int stalled_ = 0;
    bool released_ = false;
};

// The clients linked in, or loaded from the network module as the windowed app has them.
enum class Clients { Linked, FromModule };

struct NetworkUnderTest {
    std::unique_ptr<DeferredNetwork> deferred;
    std::unique_ptr<FacebookClient> linkedFacebook;
    std::unique_ptr<Downloader> linkedDownloader;

    FacebookClient& facebook() { return deferred ? deferred->facebook() : *linkedFacebook; }
    Downloader& downloader() { return deferred ? deferred->downloader() : *linkedDownloader; }
    void reset() {
        deferred.reset();
        linkedDownloader.reset();
        linkedFacebook.reset();
    }
};

void workInFlightEndsQuietly(Clients clients) {
    StallingServer server;
    ConsoleLines console;
    TempDir temp;
    BrowserSystem system{temp.path()};
    std::ostringstream recorded;
    auto engine = std::make_unique<Engine>();
    auto pump = std::make_unique<EventPump>(*engine);  // the window loop's wake
    Recorder recorder{engine->timeline(), recorded};
    RecordedSound sound{recorder};
    MtRandom random;
    EstimatedTextMetrics text;
    Settings settings;
    // A sign-in page on this machine that no browser ever answers.
    settings.facebookDialogAddress = server.url();
    NetworkUnderTest network;
    if (clients == Clients::FromModule) {
        network.deferred =
            std::make_unique<DeferredNetwork>(NetClientsSetup{*engine, system, settings, console},
                                              netModuleCandidates(LUMAVOC_BINARY_DIR));
    } else {
        network.linkedFacebook = makeFacebookClient(*engine, system, settings, console);
        network.linkedDownloader = makeDownloader(*engine, system, console);
    }
    auto ads = makeOverlayAdBanner(*engine);
    Services services{
        *engine, sound,  system, console,  network.facebook(),          network.downloader(),
        *ads,    random, text,   settings, LUMAVOC_SOURCE_DIR "/assets"};
    auto app = std::make_unique<App>(services);
    app->start();

    bool ran = false;
    network.downloader().download(
        server.url(), "AnaLim42.png", [&ran](bool) { ran = true; }, Owner());
    network.facebook().login(settings.facebookAppId, {"publish_stream"},
                             {[&ran](const FacebookEvent&) { ran = true; }, Owner()});
    server.waitUntilStalled();
    ASSERT_EQ(system.opened.size(), 1u) << "the sign-in waits for the browser";

    app.reset();
    network.reset();
    ads.reset();
    pump.reset();
    engine->runPosted();
    engine.reset();

    EXPECT_FALSE(ran);
    // The store of the menu is the only file: no picture, and nothing half-written.
    for (const auto& entry : std::filesystem::directory_iterator(temp.path())) {
        EXPECT_EQ(entry.path().filename(), "data.db");
    }
}

TEST(DesktopTeardown, WorkInFlightEndsQuietly) {
    workInFlightEndsQuietly(Clients::Linked);
}

TEST(DesktopTeardown, WorkInFlightOfTheLoadedModuleEndsQuietly) {
    workInFlightEndsQuietly(Clients::FromModule);
}

}  // namespace
}  // namespace lv::test
