#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/downloader.h"
#include "platform/services/facebook.h"
#include "platform/services/net_clients.h"

namespace lv {

// The desktop's Facebook client and downloader, loaded from the network module the first time
// the app asks either of them for anything: the program starts without the network libraries.
// When no module can be loaded the console says why, once, and sharing is not available: every
// sign-in fails as a refused one would and every download fails.
//
// The module is never unloaded: work that its clients handed to the engine may still be
// waiting there when they are gone.
class DeferredNetwork {
  public:
    // `modules`: the files to try, in order.
    DeferredNetwork(NetClientsSetup setup, std::vector<std::string> modules);
    ~DeferredNetwork();
    DeferredNetwork(const DeferredNetwork&) = delete;
    DeferredNetwork& operator=(const DeferredNetwork&) = delete;

    // Stand-ins that load the module on their first call and pass every call on.
    FacebookClient& facebook() { return *facebook_; }
    Downloader& downloader() { return *downloader_; }

    // The clients, loaded now if they are not yet.
    NetClients& clients();

  private:
    NetClients load();

    NetClientsSetup setup_;
    std::vector<std::string> modules_;
    std::unique_ptr<FacebookClient> facebook_;
    std::unique_ptr<Downloader> downloader_;
    // Last: the clients are let go first, joining their worker threads.
    std::optional<NetClients> clients_;
};

// Where the program in `programDir` finds the network module: installed, PREFIX/lib/lumavoc;
// in the build tree, beside the program.
std::vector<std::string> netModuleCandidates(const std::string& programDir);

}  // namespace lv
