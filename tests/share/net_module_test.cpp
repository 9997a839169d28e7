#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/deferred_network.h"
#include "platform/engine/engine.h"
#include "platform/services/settings.h"
#include "tests/share/net_test_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"
#include "tools/graph_service/graph_service.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;

// The desktop's network clients as the window backend makes them: loaded on first use.
class NetModule : public ::testing::Test {
  protected:
    NetClientsSetup setup() { return {engine, system, settings, console}; }
    std::optional<bool> download(DeferredNetwork& net, const std::string& url) {
        std::optional<bool> outcome;
        net.downloader().download(
            url, "AnaLim42.png", [&](bool ok) { outcome = ok; }, Owner());
        pump.until([&] { return outcome.has_value(); });
        return outcome;
    }
    int linesWith(const std::string& part) const {
        int n = 0;
        for (const auto& l : console.lines) n += l.find(part) != std::string::npos;
        return n;
    }

    Engine engine;
    EventPump pump{engine};
    TempDir temp;
    BrowserSystem system{temp.path()};
    ConsoleLines console;
    Settings settings;
};

TEST_F(NetModule, TheModuleBesideTheProgramLoadsOnFirstUseAndServesTheDownloads) {
    tools::GraphService service;
    ASSERT_GT(service.start(), 0);
    DeferredNetwork net(setup(), netModuleCandidates(LUMAVOC_BINARY_DIR));
    EXPECT_EQ(download(net, service.address() + "/42/picture"), true);
    EXPECT_TRUE(fs::is_regular_file(fs::path(temp.path()) / "AnaLim42.png"));
    EXPECT_EQ(service.pictureRequests(), std::vector<std::string>{"42"});
    EXPECT_TRUE(console.lines.empty()) << console.lines.front();
}

// A missing module, a file that is no module, and no module at all: the console says once that
// sharing is not available; a sign-in fails as a refused one does, a download fails, and
// nothing waits for an answer that will not come.
TEST_F(NetModule, WithoutAModuleSharingIsNotAvailableAndEveryCallAnswers) {
    const std::string notAModule = temp.path() + "/not-a-module.so";
    std::ofstream(notAModule) << "not a shared object";
    const std::vector<std::vector<std::string>> tries = {
        {temp.path() + "/missing/lumavoc-net.so"}, {notAModule}, {}};
    for (const auto& modules : tries) {
        SCOPED_TRACE(modules.empty() ? "none" : modules.front());
        console.lines.clear();
        DeferredNetwork net(setup(), modules);
        Lifetime listener;
        std::vector<FacebookEvent> events;
        net.facebook().login("1234", {"publish_stream"},
                             {[&](const FacebookEvent& ev) { events.push_back(ev); }, listener});
        ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
        EXPECT_EQ(events.front().phase, "loginFailed");
        EXPECT_TRUE(events.front().isError);
        net.facebook().request("me", "GET", {});
        EXPECT_EQ(download(net, "http://127.0.0.1:1/42/picture"), false);
        EXPECT_EQ(linesWith("sharing is not available: the network module cannot be loaded"), 1);
        EXPECT_TRUE(system.opened.empty());
    }
}

}  // namespace
}  // namespace lv::test
