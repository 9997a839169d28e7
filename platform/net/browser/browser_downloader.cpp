/*
 * Fetches a file over HTTP from a browser page into the temporary folder. download() checks the
 * name and the address, then starts an emscripten fetch that carries a heap copy of the Request.
 * Whichever callback runs takes that copy back and closes the fetch. Refusals, failures and
 * successes all end in Request::finish, which posts the console line and `done` to the engine.
 */
#include "platform/net/browser/browser_downloader.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/net/net_downloader.h"
#include "platform/services/console.h"
#include "platform/services/file_names.h"
#include "platform/services/file_replace.h"
#include "platform/services/system.h"

namespace lv {

namespace fs = std::filesystem;

namespace {

// The profile picture is small; anything bigger is not what was asked for.
constexpr std::size_t kMaxBodyBytes = 5 << 20;

// The desktop's rule, read without a URL library: https anywhere, plain http only to this
// machine.
bool allowedAddress(const std::string& url, std::string& why) {
    if (url.rfind("https://", 0) == 0) return true;
    if (url.rfind("http://", 0) != 0) {
        why = "only http and https addresses are fetched";
        return false;
    }
    const std::string rest = url.substr(7);
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    // Checked before the port is cut off: "localhost:1@other" would otherwise shorten to
    // "localhost" and pass, though the request would go to "other".
    if (host.find('@') != std::string::npos) {
        why = "an address with a user name is not fetched";
        return false;
    }
    // Must come before the cut at the first colon, which would leave only "[" of this host.
    if (host.rfind("[::1]", 0) == 0) return true;
    host = host.substr(0, host.find(':'));
    const bool loopback = host == "localhost" || host.rfind("127.", 0) == 0;
    if (!loopback) why = "plain http only to this machine";
    return loopback;
}

}  // namespace

// What one download needs after download() has returned. `owner` follows the downloader's
// lifetime, so `downloader` may be used only once owner.alive() has said yes.
struct BrowserDownloader::Request {
    BrowserDownloader* downloader;
    Owner owner;
    std::string url;
    fs::path target;
    std::function<void(bool)> done;

    // Hands the outcome to the event thread.
    static void finish(std::shared_ptr<Request> r, bool ok, std::string diagnostic) {
        // The browser may answer after the downloader is gone, so even reaching engine_ needs this
        // check. The posted job repeats it because the downloader can go before the job runs.
        if (!r->owner.alive()) return;
        r->downloader->engine_.post([r, ok, diagnostic = std::move(diagnostic)] {
            if (!r->owner.alive()) return;
            if (!diagnostic.empty()) r->downloader->console_.print(diagnostic);
            if (r->done) r->done(ok);
        });
    }

    static void succeeded(emscripten_fetch_t* fetch) {
        std::shared_ptr<Request> r(static_cast<Request*>(fetch->userData));
        std::string why;
        bool ok = false;
        if (fetch->status < 200 || fetch->status >= 300) {
            why = "the server answered " + std::to_string(fetch->status);
        } else if (static_cast<std::size_t>(fetch->numBytes) > kMaxBodyBytes) {
            why = "the answer is larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        } else if (r->owner.alive()) {
            // With a dead owner the write is skipped and `why` stays empty; nothing is printed,
            // since finish() then returns at once.
            ok = replaceFile(
                r->target.string(),
                std::string_view(fetch->data, static_cast<std::size_t>(fetch->numBytes)), why);
        }
        // This frees fetch->data, so the file has to be written before it.
        emscripten_fetch_close(fetch);
        finish(r, ok, ok ? std::string() : "Download of " + r->url + " failed: " + why);
    }

    static void failed(emscripten_fetch_t* fetch) {
        std::shared_ptr<Request> r(static_cast<Request*>(fetch->userData));
        // A status of 0 means no HTTP response came, so there is no code to report.
        const std::string why = fetch->status
                                    ? "the server answered " + std::to_string(fetch->status)
                                    : std::string("no answer");
        emscripten_fetch_close(fetch);
        finish(r, false, "Download of " + r->url + " failed: " + why);
    }
};

BrowserDownloader::BrowserDownloader(Engine& engine, System& system, Console& console)
    : engine_(engine), system_(system), console_(console) {}

// Fetches under way are not cancelled here; their callbacks find the owner dead and drop the
// result.
BrowserDownloader::~BrowserDownloader() = default;

void BrowserDownloader::download(const std::string& url, const std::string& fileName,
                                 std::function<void(bool ok)> done, Owner owner) {
    // Two lifetimes guard the callback: the caller's, tied in here, and the downloader's own, kept
    // in the Request.
    done = whileAlive(std::move(owner), std::move(done));
    auto request = std::make_shared<Request>(
        Request{this, Owner(lifetime_), url, fs::path(system_.tempDir()) / fileName, done});
    std::string why;
    if (!isPlainFileName(fileName)) {
        return Request::finish(
            request, false, "Download of " + url + " refused: the target is not a plain file name");
    }
    if (!allowedAddress(url, why)) {
        return Request::finish(request, false, "Download of " + url + " refused: " + why);
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    // succeeded() reads the whole body from fetch->data, which this flag fills.
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = 30'000;
    // The fetch owns one reference until one of its callbacks takes it back.
    attr.userData = new Request(*request);
    attr.onsuccess = &Request::succeeded;
    attr.onerror = &Request::failed;
    emscripten_fetch(&attr, url.c_str());
}

std::unique_ptr<Downloader> makeDownloader(Engine& engine, System& system, Console& console) {
    return std::make_unique<BrowserDownloader>(engine, system, console);
}

}  // namespace lv
