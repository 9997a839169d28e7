#include "platform/net/net_downloader.h"

#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/net/pkce.h"
#include "platform/services/console.h"
#include "platform/services/file_names.h"
#include "platform/services/system.h"

namespace lv {

namespace fs = std::filesystem;

namespace {

// Writes `body` next to `target` under a name of its own, then renames it into place, so
// that a reader never finds a half-written file under the final name.
bool writeInPlace(const fs::path& target, const std::string& body, std::string& why) {
    const std::string token = randomUrlToken(12);
    const fs::path partial =
        target.parent_path() / (".download-" + (token.empty() ? "x" : token) + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        out.close();
        if (!out) {
            why = "cannot write into " + target.parent_path().string();
            std::error_code ec;
            fs::remove(partial, ec);
            return false;
        }
    }
    std::error_code ec;
    fs::rename(partial, target, ec);
    if (ec) {
        why = "cannot rename into place: " + ec.message();
        fs::remove(partial, ec);
        return false;
    }
    return true;
}

}  // namespace

NetDownloader::NetDownloader(Engine& engine, System& system, Console& console,
                             DownloadOptions options)
    : engine_(engine), system_(system), console_(console), options_(options) {}

NetDownloader::~NetDownloader() = default;

void NetDownloader::finish(Owner owner, std::function<void(bool)> done, bool ok,
                           std::string diagnostic) {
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
        if (stopping) return;
        std::string why;
        bool ok = false;
        if (!result.completed) {
            why = result.error;
        } else if (!result.success()) {
            why = "the server answered " + std::to_string(result.status);
        } else {
            ok = writeInPlace(target, result.body, why);
        }
        finish(owner, std::move(done), ok,
               ok ? std::string() : "Download of " + url + " failed: " + why);
    });
}

std::unique_ptr<Downloader> makeDownloader(Engine& engine, System& system, Console& console) {
    return std::make_unique<NetDownloader>(engine, system, console);
}

}  // namespace lv
