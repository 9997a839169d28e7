// The desktop Facebook client and downloader against the stand-in graph service on 127.0.0.1,
// with the test playing the browser.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/net/address_policy.h"
#include "platform/net/http_fetch.h"
#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "scenes/share/share_screen.h"
#include "tests/share/net_test_support.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"
#include "tools/graph_service/graph_service.h"

namespace lv::test {
namespace {

namespace fs = std::filesystem;
using tools::GraphService;
using tools::GraphServiceConfig;

// The trailing space counts: the feed test compares the posted message with this text exactly, so
// a trim anywhere on the way would fail it.
const char* kMenuText = "I like this application, check this out! ";

class NetClient : public ::testing::Test {
  protected:
    // The addresses are read only after start(), which gives a positive number once the service
    // runs. The app id belongs to the service alone; login() sends settings.facebookAppId, so the
    // default in Settings has to be the same id for sign-in to work.
    explicit NetClient(GraphServiceConfig config = {.appId = "284519637402815"}) : service(config) {
        EXPECT_GT(service.start(), 0);
        settings.graphServiceAddress = service.address();
        settings.facebookDialogAddress = service.address() + "/dialog/oauth";
    }

    // Separate from the constructor so that a test can change settings or choose options first, as
    // the time-out and plain http dialog tests do.
    void makeClient(FacebookClientOptions options = {}) {
        client = std::make_unique<NetFacebookClient>(engine, system, settings, console, options);
    }
    // The vector is captured by reference and must outlive the deliveries. The lifetime decides
    // how long the listener may still be called.
    FacebookListener listener(std::vector<FacebookEvent>& into, const Lifetime& life) {
        return {[&into](const FacebookEvent& ev) { into.push_back(ev); }, life};
    }
    void login() {
        client->login(settings.facebookAppId, {"publish_stream"}, listener(events, life));
    }
    // Works once per test: it expects exactly one opened dialog in total, so a sign-in after an
    // earlier one returns false. The event list is checked for content before back() is read.
    bool signIn() {
        makeClient();
        login();
        if (system.opened.size() != 1 || !answerSignInPage(system.opened[0], "continue")) {
            return false;
        }
        return pump.until([&] { return !events.empty(); }) && events.back().phase == "login";
    }
    // Call it straight after a request. It waits for the list to grow past its present size, so an
    // event already delivered would count as old. The reference holds only until the next event is
    // added.
    const FacebookEvent& nextResponse() {
        const std::size_t before = events.size();
        pump.until([&] { return events.size() > before; });
        return events.back();
    }

    GraphService service;
    Settings settings;
    Engine engine;
    EventPump pump{engine};
    TempDir temp;
    BrowserSystem system{temp.path()};
    ConsoleLines console;
    Lifetime life;
    std::vector<FacebookEvent> events;
    // Declared last and so destroyed first, while the engine, system, settings and console it was
    // built with still exist.
    std::unique_ptr<NetFacebookClient> client;
};

TEST_F(NetClient, SignInThroughTheBrowserThenAtOnceWhileSignedIn) {
    makeClient();
    login();
    ASSERT_EQ(system.opened.size(), 1u);
    const std::string& dialog = system.opened[0];
    EXPECT_EQ(dialog.rfind(service.address() + "/dialog/oauth?", 0), 0u) << dialog;
    // The callback port is not known beforehand, so redirect_uri is checked in two pieces around
    // it. The challenge and state differ between runs, so only their names are looked for.
    for (const char* part : {"client_id=284519637402815", "redirect_uri=http%3A%2F%2F127.0.0.1%3A",
                             "%2Fcallback", "response_type=code", "code_challenge_method=S256",
                             "code_challenge=", "state=", "scope=publish_stream"}) {
        EXPECT_NE(dialog.find(part), std::string::npos) << part;
    }
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(answerSignInPage(dialog, "continue"));
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].type, FacebookEvent::Type::Session);
    EXPECT_EQ(events[0].phase, "login");
    EXPECT_EQ(service.issuedTokens().size(), 1u);

    login();
    ASSERT_TRUE(pump.until([&] { return events.size() == 2; }));
    EXPECT_EQ(events[1].phase, "login");
    EXPECT_EQ(system.opened.size(), 1u);  // no second trip to the browser
}

TEST_F(NetClient, CancelledSignInHoldsNoToken) {
    makeClient();
    login();
    ASSERT_TRUE(answerSignInPage(system.opened.at(0), "cancel"));
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].phase, "loginCancelled");
    // Without a token the request is still answered, with an error event, so a caller waiting for
    // a reply is not left hanging.
    client->request("me", "GET", {});
    const FacebookEvent& answer = nextResponse();
    EXPECT_EQ(answer.type, FacebookEvent::Type::Request);
    EXPECT_TRUE(answer.isError);
    EXPECT_TRUE(service.issuedTokens().empty());
}

TEST_F(NetClient, AnswerWithAnotherStateIsRefusedAndTheCodeIsNotExchanged) {
    makeClient();
    login();
    auto page = plainGet(system.opened.at(0));
    ASSERT_TRUE(page);
    std::string link = linkOn(page->body, "continue");
    // The pattern stops at the next ampersand, so only the state changes and the code in the link
    // stays valid. The missing token below therefore comes from the state check.
    link = std::regex_replace(link, std::regex("state=[^&]*"), "state=forged");
    ASSERT_TRUE(plainGet(link));
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].phase, "loginFailed");
    EXPECT_TRUE(service.issuedTokens().empty());
}

TEST_F(NetClient, NoAnswerFromTheBrowserTimesOut) {
    // The short limit is the client's alone. The service goes on serving its dialog page, so the
    // late visit still loads and only the link back to the client fails.
    makeClient({.signInTimeout = std::chrono::milliseconds(100)});
    login();
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].phase, "loginFailed");
    // The listener is gone: the redirect now finds nobody.
    auto late = plainGet(system.opened.at(0));
    ASSERT_TRUE(late);
    EXPECT_FALSE(plainGet(linkOn(late->body, "continue")));
}

TEST_F(NetClient, ProfileAndFeedPostWithExactlyTheFiveFields) {
    ASSERT_TRUE(signIn());
    client->request("me", "GET", {});
    const auto profile = nlohmann::json::parse(nextResponse().response);
    // Parsed values are compared, so the order of the keys in the answer does not matter.
    EXPECT_EQ(profile, (nlohmann::json{{"first_name", "Ana"}, {"last_name", "Lim"}, {"id", "42"}}));

    const auto fields = feedPostFields(kMenuText, settings);
    client->request("me/feed", "POST", fields);
    const FacebookEvent& posted = nextResponse();
    EXPECT_FALSE(posted.isError);
    EXPECT_EQ(nlohmann::json::parse(posted.response)["id"], "42_1");
    ASSERT_EQ(service.posts().size(), 1u);
    // Comparing the whole map catches an extra field in the post as well as a missing one.
    EXPECT_EQ(service.posts()[0], (tools::Fields(fields.begin(), fields.end())));
    EXPECT_EQ(service.posts()[0].at("message"), kMenuText);
}

TEST_F(NetClient, EventsGoToTheLatestSignInsListenerWhileItsOwnerLives) {
    makeClient();
    std::vector<FacebookEvent> first;
    client->login(settings.facebookAppId, {"publish_stream"}, listener(first, life));
    // Held by pointer so that the test can end this lifetime midway, while the client and the
    // event list live on.
    auto second = std::make_unique<Lifetime>();
    client->login(settings.facebookAppId, {"publish_stream"}, listener(events, *second));
    ASSERT_EQ(system.opened.size(), 2u);
    EXPECT_EQ(system.opened[0], system.opened[1]);  // the same sign-in, shown again
    ASSERT_TRUE(answerSignInPage(system.opened[1], "continue"));
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_TRUE(first.empty());

    client->request("me", "GET", {});
    ASSERT_TRUE(pump.until([&] { return events.size() == 2; }));
    second.reset();
    client->request("me", "GET", {});
    ASSERT_TRUE(pump.untilPosted());  // the answer arrived and found no live listener
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(first.empty());
}

TEST_F(NetClient, DialogOverPlainHttpToAnotherMachineIsRefused) {
    // Changed before makeClient(), so the client is built with this address. The refusal arrives
    // as a loginFailed event and no browser is opened.
    settings.facebookDialogAddress = "http://example.com/dialog/oauth";
    makeClient();
    login();
    EXPECT_TRUE(system.opened.empty());
    ASSERT_TRUE(pump.until([&] { return !events.empty(); }));
    EXPECT_EQ(events[0].phase, "loginFailed");
}

TEST_F(NetClient, DestroyedWhileSigningInEndsQuietly) {
    makeClient();
    login();
    // Nobody has answered the dialog, so the destructor has to give up the waiting sign-in itself.
    // Running the posted work afterwards shows that nothing left behind still reaches the
    // listener.
    client.reset();
    engine.runPosted();
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace lv::test
