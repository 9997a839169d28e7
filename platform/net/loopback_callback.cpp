#include "platform/net/loopback_callback.h"

#include <httplib.h>

namespace lv {

namespace {

constexpr const char* kDonePage =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Lumavoc</title></head>"
    "<body><p>You can close this window and go back to Lumavoc.</p></body></html>";

}  // namespace

LoopbackCallback::LoopbackCallback() : server_(std::make_unique<httplib::Server>()) {}

LoopbackCallback::~LoopbackCallback() {
    close();
}

std::string LoopbackCallback::redirectUri() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/callback";
}

bool LoopbackCallback::open() {
    // Two workers, so a browser's idle second connection cannot hold up the real request.
    server_->new_task_queue = [] { return new httplib::ThreadPool(2); };
    server_->set_keep_alive_max_count(1);
    server_->set_read_timeout(std::chrono::seconds(5));
    server_->Get("/callback", [this](const httplib::Request& req, httplib::Response& res) {
        {
            std::lock_guard lock(mutex_);
            if (!query_) {
                Query q;
                for (const auto& [key, value] : req.params) q.emplace(key, value);
                query_ = std::move(q);
            }
        }
        arrived_.notify_all();
        res.set_header("Connection", "close");
        res.set_header("Cache-Control", "no-store");
        res.set_content(kDonePage, "text/html; charset=utf-8");
    });
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] {
        server_->listen_after_bind();
        finished_ = true;
    });
    // stop() only takes effect once the server runs; wait for that so close() cannot miss it.
    while (!server_->is_running() && !finished_) std::this_thread::yield();
    return true;
}

std::optional<LoopbackCallback::Query> LoopbackCallback::wait(std::chrono::milliseconds timeout,
                                                              const std::atomic<bool>& stopping) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::unique_lock lock(mutex_);
    while (!query_ && !stopping) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) break;
        // Short slices: `stopping` belongs to the work queue and does not wake this wait.
        arrived_.wait_for(lock, std::min<std::chrono::steady_clock::duration>(
                                    deadline - now, std::chrono::milliseconds(50)));
    }
    return query_;
}

void LoopbackCallback::close() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

}  // namespace lv
