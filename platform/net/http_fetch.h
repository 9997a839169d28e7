#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lv {

// What every request of the app is held to.
struct HttpLimits {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;  // per hop
    int maxRedirects = 3;
    std::size_t maxBodyBytes = 1 << 20;
};

struct HttpRequest {
    std::string url;
    std::string method = "GET";  // "GET" or "POST"
    std::string formBody;        // a POST's application/x-www-form-urlencoded body
    std::vector<std::string> headers;
};

struct HttpResult {
    bool completed = false;  // a whole response arrived (any status)
    long status = 0;
    std::string body;
    std::string error;  // why it did not complete; never contains request headers
    bool success() const { return completed && status >= 200 && status < 300; }
};

// True when `text` can stand in a request header: no CR, LF or NUL, which would end the
// header line early and let the rest of the value pass for headers of its own.
bool isHeaderSafe(std::string_view text);

// One blocking request with libcurl, for a worker thread. Every address, the first and each
// redirect's, must pass isAllowedAddress; a GET follows at most `maxRedirects` redirects, a
// POST none. Credentials (Authorization and Cookie headers) go only to the first address's
// scheme, host and port: from the first hop that leaves it they are dropped for good. A request
// with a header that is not isHeaderSafe is refused before any traffic. Certificates are
// checked. The body is counted as it arrives and the transfer is abandoned once it passes the
// cap. Setting `stop` abandons the transfer.
HttpResult httpFetch(const HttpRequest& request, const HttpLimits& limits,
                     const std::atomic<bool>* stop = nullptr);

}  // namespace lv
