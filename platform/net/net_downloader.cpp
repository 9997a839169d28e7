/*
 * Downloads files into the temporary folder on one worker thread. download() refuses a bad target
 * at once or queues a job that fetches the body and puts the file in place. Both ways end in
 * finish(), which posts the console line and `done` to the event thread.
 */
#include "platform/net/net_downloader.h"

#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/services/console.h"
#include "platform/services/file_names.h"
#include "platform/services/file_replace.h"
#include "platform/services/system.h"

namespace lv {

namespace fs = std::filesystem;

NetDownloader::NetDownloader(Engine& engine, System& system, Console& console,
                             DownloadOptions options)
    : engine_(engine), system_(system), console_(console), options_(options) {}

// queue_ is destroyed first, which waits for the running job; results already posted then find
// lifetime_ ended and are dropped.
NetDownloader::~NetDownloader() = default;

void NetDownloader::finish(Owner owner, std::function<void(bool)> done, bool ok,
                           std::string diagnostic) {
    // `this` is captured raw, so the job may touch console_ only after the owner check.
    engine_.post([owner, done = std::move(done), ok, diagnostic = std::move(diagnostic), this] {
        if (!owner.alive()) return;
        if (!diagnostic.empty()) console_.print(diagnostic);
        if (done) done(ok);
    });
}

void NetDownloader::download(const std::string& url, const std::string& fileName,
                             std::function<void(bool ok)> done, Owner owner) {
    done = whileAlive(std::move(owner), std::move(done));
    if (!isPlainFileName(fileName)) {
        return finish(lifetime_, std::move(done), false,
                      "Download of " + url + " refused: the target is not a plain file name");
    }
    // With an empty folder the target would be the bare file name, landing in the current
    // directory.
    if (system_.tempDir().empty()) {
        return finish(lifetime_, std::move(done), false,
                      "Download of " + url + " refused: the run has no temporary folder");
    }
    const fs::path target = fs::path(system_.tempDir()) / fileName;
    HttpRequest get;
    get.url = url;
    queue_.push([this, get, target, url, done = std::move(done),
                 owner = Owner(lifetime_)](const std::atomic<bool>& stopping) mutable {
        const HttpResult result = httpFetch(get, options_.limits, &stopping);
        // The downloader is being destroyed: no file is written and `done` is not called.
        if (stopping) return;
        std::string why;
        bool ok = false;
        if (!result.completed) {
            why = result.error;
        } else if (!result.success()) {
            why = "the server answered " + std::to_string(result.status);
        } else {
            // Still on the worker, so the file is in place before `done` hears of it.
            ok = replaceFile(target.string(), result.body, why);
        }
        finish(owner, std::move(done), ok,
               ok ? std::string() : "Download of " + url + " failed: " + why);
    });
}

std::unique_ptr<Downloader> makeDownloader(Engine& engine, System& system, Console& console) {
    return std::make_unique<NetDownloader>(engine, system, console);
}

}  // namespace lv
