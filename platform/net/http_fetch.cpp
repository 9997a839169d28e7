/*
 * Fetches an address with libcurl on the calling thread and follows redirects itself. httpFetch
 * refuses unfit headers, then loops: it checks the address, drops credential headers once the
 * origin changes, and lets performOnce make a single transfer on a handle of its own. That returns
 * the result together with the redirect's target, if there is one, which becomes the next round's
 * address. Failures come back as text in the result, and the `stop` flag is polled while a
 * transfer runs.
 */
#include "platform/net/http_fetch.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <memory>
#include <mutex>

#include <curl/curl.h>

#include "platform/net/address_policy.h"

namespace lv {

namespace {

// Several workers may make their first request at the same moment; call_once makes the others wait
// until libcurl's global setup has finished.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct ListDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

// The state of one transfer. `body` points into the Hop being filled, and `overflow` tells a stop
// at the cap from other write errors.
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflow = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto& sink = *static_cast<Sink*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never grows past the cap. With a cap of 10 and 8 bytes
    // held, a block of 2 is taken and a block of 3 ends the transfer.
    if (sink.body->size() + n > sink.cap) {
        sink.overflow = true;
        return 0;  // libcurl ends the transfer with a write error
    }
    sink.body->append(data, n);
    return n;
}

// A nonzero return makes libcurl abort the transfer. Without a flag the transfer simply runs on.
int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* stop = static_cast<const std::atomic<bool>*>(user);
    return stop && stop->load() ? 1 : 0;
}

// Other 3xx answers, such as 304, are final and go back to the caller.
bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Headers that speak for the user and so must not reach a host they were not meant for.
bool isCredentialHeader(const std::string& line) {
    // "Cookie: a=b" gives "Cookie"; a line without a colon is taken whole. Only this side is
    // lowered for the comparison, so the wanted names must be written in lower case.
    const std::string_view name = std::string_view(line).substr(0, line.find(':'));
    auto is = [&](std::string_view wanted) {
        return std::equal(
            name.begin(), name.end(), wanted.begin(), wanted.end(),
            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
    };
    return is("authorization") || is("cookie");
}

std::vector<std::string> withoutCredentials(const std::vector<std::string>& headers) {
    std::vector<std::string> kept;
    std::copy_if(headers.begin(), headers.end(), std::back_inserter(kept),
                 [](const std::string& h) { return !isCredentialHeader(h); });
    return kept;
}

struct Hop {
    HttpResult result;
    // Empty unless the answer was a redirect with a target; httpFetch takes empty as the end of
    // the chain.
    std::string location;
};

Hop performOnce(const std::string& url, const HttpRequest& request,
                const std::vector<std::string>& headerLines, const HttpLimits& limits,
                const std::atomic<bool>* stop) {
    Hop hop;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        hop.result.error = "the HTTP library could not start";
        return hop;
    }
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const auto& h : headerLines) {
        // On failure the old list is untouched and still owned. On success the returned head
        // already includes the old list, so ownership is released before the reset, which would
        // otherwise free the list just extended.
        curl_slist* grown = curl_slist_append(headers.get(), h.c_str());
        if (!grown) {
            hop.result.error = "out of memory";
            return hop;
        }
        headers.release();
        headers.reset(grown);
    }
    Sink sink{&hop.result.body, limits.maxBodyBytes};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);  // followed by hand, each hop checked
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    // Keeps libcurl from using signals for its timeouts, which would disturb a process with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Lumavoc");
    // Ends the transfer early when the server announces too large a length; writeBody catches
    // bodies that come without one.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
    // libcurl calls the progress function only while this option is off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(stop));
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    if (request.method == "POST") {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(request.formBody.size()));
        // libcurl keeps the pointer and makes no copy, so the body must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.formBody.c_str());
    }

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        // A stop by writeBody shows up as a plain write error, so the flag is needed to name the
        // cap as the reason.
        if (sink.overflow || code == CURLE_FILESIZE_EXCEEDED) {
            hop.result.error =
                "the answer is larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            hop.result.error = "abandoned";
        } else {
            hop.result.error = curl_easy_strerror(code);
        }
        return hop;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &hop.result.status);
    hop.result.completed = true;
    char* location = nullptr;
    // libcurl gives the target as an absolute address, even for a relative Location header. The
    // text belongs to the handle and is copied before the handle goes.
    if (isRedirect(hop.result.status) &&
        curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location) == CURLE_OK && location) {
        hop.location = location;
    }
    return hop;
}

}  // namespace

bool isHeaderSafe(std::string_view text) {
    // The length is given because a view made from the literal alone would end at the NUL and not
    // search for it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

HttpResult httpFetch(const HttpRequest& request, const HttpLimits& limits,
                     const std::atomic<bool>* stop) {
    initCurlOnce();
    if (!std::all_of(request.headers.begin(), request.headers.end(),
                     [](const std::string& h) { return isHeaderSafe(h); })) {
        HttpResult refused;
        refused.error = "refused: a request header holds a line break";
        return refused;
    }
    std::string url = request.url;
    std::vector<std::string> headers = request.headers;
    bool credentialsDropped = false;
    // A POST's redirect answer is returned as it stands, so the form body goes to the first
    // address only.
    const bool mayFollow = request.method != "POST";
    for (int redirects = 0;; ++redirects) {
        std::string why;
        if (!isAllowedAddress(url, why)) {
            HttpResult refused;
            refused.error = "refused address: " + why;
            return refused;
        }
        // Compared with the first address, not the previous hop.
        if (!credentialsDropped && !sameOrigin(url, request.url)) {
            headers = withoutCredentials(headers);
            credentialsDropped = true;
        }
        Hop hop = performOnce(url, request, headers, limits, stop);
        if (!mayFollow || hop.location.empty()) return std::move(hop.result);
        // With a limit of 3, the rounds 0 to 3 make four transfers; a redirect from the fourth is
        // the error.
        if (redirects >= limits.maxRedirects) {
            HttpResult tooMany;
            tooMany.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
            return tooMany;
        }
        url = hop.location;
    }
}

}  // namespace lv
