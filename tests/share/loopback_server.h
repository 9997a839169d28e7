#pragma once

// Servers of the test's own on loopback addresses, to play the peers a request may meet: one
// that redirects elsewhere, one that never answers, one that never stops talking, one with a
// certificate nobody vouches for.

#include <httplib.h>

#include <openssl/evp.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lv::test {

// Holds back the handlers that wait on it until it is opened, so that a stalled answer can be
// let go at the end of the test instead of holding up the server's shutdown.
class Gate {
  public:
    // True once opened; false when `longest` passed first.
    bool wait(std::chrono::milliseconds longest = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, longest, [this] { return open_; });
    }
    bool isOpen() {
        std::lock_guard lock(mutex_);
        return open_;
    }
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        cv_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool open_ = false;
};

// What a server was asked: the path and the headers of each request it read, in order.
class RequestLog {
  public:
    struct Entry {
        std::string path;
        std::multimap<std::string, std::string> headers;  // names in lower case
    };
    void add(const httplib::Request& req) {
        Entry e{req.path, {}};
        for (const auto& [name, value] : req.headers) {
            std::string lower = name;
            for (char& c : lower)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            e.headers.emplace(lower, value);
        }
        std::lock_guard lock(mutex_);
        entries_.push_back(std::move(e));
    }
    std::vector<Entry> entries() const {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    std::size_t count() const { return entries().size(); }

  private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// An httplib server on one loopback address and a free port, listening on a thread of its own
// from start() until stop() (or the end of its scope).
class LoopbackServer {
  public:
    explicit LoopbackServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // Taken down before the answer goes out, so that it is there once the client has it.
        server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
            log.add(req);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
    ~LoopbackServer() { stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& routes() { return *server_; }

    // Takes a free port on `host`, so that the address is known before the routes that
    // name it are set; listen() then starts answering. Routes must all be set before listen().
    bool bind(const std::string& host) {
        host_ = host;
        port_ = server_->bind_to_any_port(host);
        return port_ > 0;
    }
    void listen() {
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }
    bool start(const std::string& host = "127.0.0.1") {
        if (!bind(host)) return false;
        listen();
        return true;
    }
    void stop() {
        if (!thread_.joinable()) return;
        server_->stop();
        thread_.join();
    }
    // "http://host:port" (or https for a TLS server), without a trailing slash.
    std::string address(const std::string& scheme = "http") const {
        return scheme + "://" + host_ + ":" + std::to_string(port_);
    }

    RequestLog log;

  private:
    std::unique_ptr<httplib::Server> server_;
    std::string host_;
    int port_ = -1;
    std::thread thread_;
};

// A certificate for 127.0.0.1 that signs itself, made at test time: everything about it is in
// order except that no authority vouches for it.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        if (!key || !cert) return;
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        if (X509_EXTENSION* san =
                X509V3_EXT_conf_nid(nullptr, &ctx, NID_subject_alt_name, "IP:127.0.0.1")) {
            X509_add_ext(cert, san, -1);
            X509_EXTENSION_free(san);
        }
        signedOk = X509_sign(cert, key, EVP_sha256()) > 0;
    }
    ~SelfSignedCertificate() {
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    bool ok() const { return key && cert && signedOk; }
    // A TLS server presenting this certificate; the server takes its own references.
    std::unique_ptr<httplib::Server> server() const {
        return std::make_unique<httplib::SSLServer>(cert, key);
    }

    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    bool signedOk = false;
};

}  // namespace lv::test
