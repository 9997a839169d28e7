#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/http_fetch.h"
#include "platform/net/work_queue.h"
#include "platform/services/facebook.h"
#include "platform/services/settings.h"

namespace lv {

class Console;
class Engine;
class System;

struct FacebookClientOptions {
    // How long the sign-in waits for the browser to come back.
    std::chrono::milliseconds signInTimeout{120'000};
    HttpLimits limits;
};

// The Facebook client of the desktop build.
//
// Sign-in is the OAuth 2.0 flow for native apps: the dialog opens in the system browser with a
// random `state` and a PKCE S256 challenge; a one-shot listener on 127.0.0.1 takes the
// redirect, checks `state`, and the code is exchanged, with its verifier, for an access token.
// The token lives in this object's memory only: it is never printed, stored or put into an
// address (graph requests carry it in a header).
//
// Network work runs on worker threads; every event is handed to the event thread through
// Engine::post and goes to the listener of the latest sign-in, if its owner is still alive.
// The engine must outlive the client.
class NetFacebookClient : public FacebookClient {
  public:
    NetFacebookClient(Engine& engine, System& system, const Settings& settings, Console& console,
                      FacebookClientOptions options = {});
    ~NetFacebookClient() override;

    void login(const std::string& appId, const std::vector<std::string>& permissions,
               FacebookListener listener) override;
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& fields) override;

  private:
    struct Core;
    void startSignIn(const std::string& appId, const std::vector<std::string>& permissions);

    std::shared_ptr<Core> core_;
    FacebookClientOptions options_;
    // Declared last so that they are joined first, while everything they use still exists.
    WorkQueue signIn_;  // the browser round trip, which may wait for minutes
    WorkQueue graph_;   // graph requests, one at a time, answered in order
};

std::unique_ptr<FacebookClient> makeFacebookClient(Engine& engine, System& system,
                                                   const Settings& settings, Console& console);

}  // namespace lv
