#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/facebook.h"
#include "platform/services/settings.h"

namespace lv {

class Console;
class Engine;
class System;

// The Facebook client of the browser build. The sign-in (OAuth 2.0 with PKCE in a pop-up that
// comes back to a page of the app) and the graph requests are done by the page's script
// (web/facebook.js), which also keeps the access token: this side never sees it. Answers come
// back from the browser's event loop and are handed to the event thread through Engine::post;
// every event goes to the listener of the latest sign-in, if its owner is still alive.
// One client at a time; the engine must outlive it.
class BrowserFacebookClient : public FacebookClient {
  public:
    BrowserFacebookClient(Engine& engine, const Settings& settings, Console& console);
    ~BrowserFacebookClient() override;
    BrowserFacebookClient(const BrowserFacebookClient&) = delete;
    BrowserFacebookClient& operator=(const BrowserFacebookClient&) = delete;

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               FacebookListener listener) override;
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& fields) override;

    struct Core;

  private:
    std::shared_ptr<Core> core_;
};

// The same factory as the desktop build's (platform/net/net_facebook_client.h): the browser
// build links this one instead.
std::unique_ptr<FacebookClient> makeFacebookClient(Engine& engine, System& system,
                                                   const Settings& settings, Console& console);

}  // namespace lv
