/*
 * Decides where a request may go, and whether two addresses share an origin, by letting libcurl
 * split the URL and comparing the parts. Both questions go through parse() and part(), so they
 * read an address in the same way. An address that libcurl cannot parse is refused by the one and
 * matches nothing in the other.
 */
#include "platform/net/address_policy.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include <curl/curl.h>

namespace lv {

namespace {

struct UrlDeleter {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct CurlTextDeleter {
    void operator()(char* p) const { curl_free(p); }
};

// Returns one piece of the URL, or an empty string when it is absent or cannot be read, so callers
// test for empty. The text libcurl allocates is copied and then released with curl_free().
std::string part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* raw = nullptr;
    if (curl_url_get(url, which, &raw, flags) != CURLUE_OK) return {};
    std::unique_ptr<char, CurlTextDeleter> text(raw);
    return text.get();
}

bool isDottedLoopback(const std::string& host) {
    // 127.0.0.0/8 written as four decimal parts.
    if (host.rfind("127.", 0) != 0) return false;
    int parts = 0;
    int digits = 0;
    for (char c : host) {
        if (c == '.') {
            if (digits == 0) return false;
            ++parts;
            digits = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 3) return false;
        } else {
            return false;
        }
    }
    return parts == 3 && digits > 0;
}

std::unique_ptr<CURLU, UrlDeleter> parse(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // With no flags set, libcurl does not guess a missing scheme, so "example.com/a" is rejected.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return nullptr;
    }
    return parsed;
}

struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<Origin> originOf(const std::string& url) {
    auto parsed = parse(url);
    if (!parsed) return std::nullopt;
    Origin o{part(parsed.get(), CURLUPART_SCHEME), part(parsed.get(), CURLUPART_HOST),
             part(parsed.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT)};
    // Host names are not case-sensitive; libcurl hands them back as written.
    std::transform(o.host.begin(), o.host.end(), o.host.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (o.scheme.empty() || o.host.empty()) return std::nullopt;
    return o;
}

}  // namespace

bool sameOrigin(const std::string& a, const std::string& b) {
    const auto x = originOf(a);
    const auto y = originOf(b);
    // Two invalid addresses are not the same origin: both must have parsed before their parts are
    // compared.
    return x && y && x->scheme == y->scheme && x->host == y->host && x->port == y->port;
}

bool isLoopbackHost(const std::string& host) {
    // libcurl returns an IPv6 host with its brackets, hence the two spellings of ::1.
    return host == "localhost" || host == "::1" || host == "[::1]" || isDottedLoopback(host);
}

bool isAllowedAddress(const std::string& url, std::string& why) {
    const auto parsed = parse(url);
    if (!parsed) {
        why = "not a valid address";
        return false;
    }
    const std::string scheme = part(parsed.get(), CURLUPART_SCHEME);
    const std::string host = part(parsed.get(), CURLUPART_HOST);
    if (scheme == "https" && !host.empty()) return true;
    if (scheme == "http" && isLoopbackHost(host)) return true;
    // Set only on refusal; an allowed address leaves the caller's text as it was.
    why = scheme == "http" ? "plain http is allowed only to this machine"
                           : "only http and https addresses are allowed";
    return false;
}

}  // namespace lv
