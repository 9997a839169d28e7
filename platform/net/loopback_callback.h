#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace lv {

// The one-shot listener that takes the sign-in page's redirect: an HTTP server on 127.0.0.1
// only, on a port the system picks, answering GET /callback once. The query of that first
// request is handed to wait(); every later request only gets a page saying the sign-in is over.
class LoopbackCallback {
  public:
    LoopbackCallback();
    ~LoopbackCallback();
    LoopbackCallback(const LoopbackCallback&) = delete;
    LoopbackCallback& operator=(const LoopbackCallback&) = delete;

    // Binds and starts listening; false when no port could be had.
    bool open();
    std::string redirectUri() const;

    using Query = std::map<std::string, std::string>;
    // Blocks until the callback arrives, `timeout` passes or `stopping` is set.
    std::optional<Query> wait(std::chrono::milliseconds timeout, const std::atomic<bool>& stopping);

  private:
    void close();

    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    std::atomic<bool> finished_{false};
    int port_ = 0;

    std::mutex mutex_;
    std::condition_variable arrived_;
    std::optional<Query> query_;
};

}  // namespace lv
