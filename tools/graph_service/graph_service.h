#pragma once

#include <atomic>
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace lv::tools {

// A stand-in for the Facebook graph service, so that sharing can be tried and tested without
// an account: the sign-in dialog (with "Continue" and "Cancel"), the code-for-token exchange
// with PKCE, the profile "me", the feed "me/feed" (posts are kept and listed) and profile
// pictures. It listens on 127.0.0.1 only.
struct GraphProfile {
    std::string firstName = "Ana";
    std::string lastName = "Lim";
    std::string id = "42";
};

struct GraphServiceConfig {
    std::string appId;  // empty: any client id is welcome
    GraphProfile profile;
    std::size_t pictureBytes = 0;  // 0: a small PNG; otherwise a picture body of this size
};

using Fields = std::map<std::string, std::string>;

class GraphService {
  public:
    explicit GraphService(GraphServiceConfig config = {});
    ~GraphService();
    GraphService(const GraphService&) = delete;
    GraphService& operator=(const GraphService&) = delete;

    // Listens on 127.0.0.1:port (0: a free port) on a thread of its own; gives the port, or
    // -1 when it cannot listen.
    int start(int port = 0);
    void stop();
    std::string address() const;

    // What has happened so far.
    std::vector<Fields> posts() const;
    std::vector<std::string> issuedTokens() const;
    std::vector<std::string> pictureRequests() const;  // the ids asked for

  private:
    struct PendingCode {
        std::string clientId;
        std::string redirectUri;
        std::string challenge;
    };
    void routes();
    bool authorised(const std::string& token) const;

    GraphServiceConfig config_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    int port_ = -1;

    mutable std::mutex mutex_;
    std::map<std::string, PendingCode> codes_;
    std::vector<std::string> tokens_;
    std::vector<Fields> posts_;
    std::vector<std::string> pictures_;
};

}  // namespace lv::tools
