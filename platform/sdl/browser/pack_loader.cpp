#include "platform/sdl/browser/pack_loader.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <string_view>
#include <utility>

#include "platform/common/asset_pack.h"
#include "platform/engine/engine.h"
#include "platform/sdl/browser/browser_pictures.h"
#include "platform/services/console.h"

namespace lv {

namespace {

enum class State { Fetching, Decoding, Here, Missing };

// Pack names have spaces ("Living Hall").
std::string percentEncoded(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '@') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

}  // namespace

}  // namespace lv

// One file in one write, its folder made as needed: through the C library a file goes in
// small pieces, each a call into the file system, most of the time the menu's pack took to
// unpack.
// clang-format off
EM_JS(int, lumavoc_write_file, (const char* path, const char* bytes, std::size_t size), {
    var name = UTF8ToString(path);
    try {
        FS.mkdirTree(name.substring(0, name.lastIndexOf('/')));
        FS.writeFile(name, HEAPU8.subarray(bytes, bytes + size));
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

namespace lv {

struct PackLoader::Core : std::enable_shared_from_this<PackLoader::Core> {
    Core(Engine& engine, Console& console, BrowserPictures& pictures, std::string root, int density)
        : engine(engine),
          console(console),
          pictures(pictures),
          root(std::move(root)),
          density(density) {}

    Engine& engine;
    Console& console;
    BrowserPictures& pictures;
    std::string root;
    int density;
    std::map<std::string, State> packs;
    std::set<std::string> awaited;  // packs taps wait for
    bool started = false;
    // Asked for but not started: before startFetching(), or wanted in the background while
    // a pack that taps wait for is on its way (which then has the connection to itself).
    std::vector<std::string> waiting;

    struct Decoding {
        int ticket = 0;
        std::vector<std::string> files;
    };
    std::map<std::string, Decoding> decoding;
    Arrived onArrived;

    // What a fetch under way carries to its callbacks; it holds the core only weakly.
    struct Request {
        std::weak_ptr<Core> core;
        std::string pack;
        int attempt = 1;
    };

    std::string url(const std::string& pack) const {
        return "packs/" + percentEncoded(pack + "@" + std::to_string(density) + "x.pack");
    }

    void start(const std::string& pack, int attempt) {
        packs[pack] = State::Fetching;
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        std::strcpy(attr.requestMethod, "GET");
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        // A pack that does not come is given up in time, so that waiting taps go on.
        attr.timeoutMSecs = 20'000;
        // Tried again, a pack is asked of the server itself: the copy the offline cache or the
        // HTTP cache kept may be the one that failed its check.
        static const char* const kPastCaches[] = {"Cache-Control", "no-cache", nullptr};
        if (attempt > 1) attr.requestHeaders = kPastCaches;
        attr.userData = new Request{weak_from_this(), pack, attempt};
        attr.onsuccess = &Core::succeeded;
        attr.onerror = &Core::failed;
        emscripten_fetch(&attr, url(pack).c_str());
    }

    static void succeeded(emscripten_fetch_t* fetch) {
        std::shared_ptr<Request> request(static_cast<Request*>(fetch->userData));
        std::string bytes(fetch->data, static_cast<std::size_t>(fetch->numBytes));
        emscripten_fetch_close(fetch);
        auto core = request->core.lock();
        if (!core) return;
        Engine& engine = core->engine;
        engine.post([request = std::move(request), bytes = std::move(bytes)] {
            if (auto c = request->core.lock())
                c->unpack(request->pack, bytes, request->attempt, false);
        });
    }

    static void failed(emscripten_fetch_t* fetch) {
        std::shared_ptr<Request> request(static_cast<Request*>(fetch->userData));
        const std::string why = fetch->status
                                    ? "the server answered " + std::to_string(fetch->status)
                                    : std::string("no answer");
        emscripten_fetch_close(fetch);
        auto core = request->core.lock();
        if (!core) return;
        Engine& engine = core->engine;
        engine.post([request = std::move(request), why] {
            if (auto c = request->core.lock())
                c->retryOrGiveUp(request->pack, request->attempt, why);
        });
    }

    // Unpacked, and with its pictures handed to the browser to decode unless `decoded`
    // already (the menu's, decoded while the code loaded).
    void unpack(const std::string& pack, const std::string& bytes, int attempt, bool decoded) {
        std::string why;
        auto packed = readAssetPack(bytes, why);
        if (packed && !writeFiles(*packed, why)) packed.reset();
        if (!packed) {
            pictures.forgetDecoded();
            return retryOrGiveUp(pack, attempt, why);
        }
        std::vector<std::string> files;
        for (const auto& file : *packed) files.push_back(file.path);
        if (decoded) return arrive(pack, files);
        packs[pack] = State::Decoding;
        decoding[pack] = {pictures.decodePack(bytes), std::move(files)};
    }

    // The files of a checked pack into the asset folder.
    bool writeFiles(const std::vector<PackedFile>& files, std::string& why) const {
        for (const auto& file : files) {
            const std::string target = root + "/" + file.path;
            if (!lumavoc_write_file(target.c_str(), file.bytes.data(), file.bytes.size())) {
                why = "cannot write " + target;
                return false;
            }
        }
        return true;
    }

    bool isWaiting(const std::string& pack) const {
        return std::find(waiting.begin(), waiting.end(), pack) != waiting.end();
    }

    bool awaitedUnderWay() const {
        for (const auto& pack : awaited) {
            auto it = packs.find(pack);
            if (it != packs.end() && it->second == State::Fetching && !isWaiting(pack)) return true;
        }
        return false;
    }

    // Starts the waiting packs that may start: taps' first, then the others once those are in.
    void release() {
        if (!started) return;
        std::vector<std::string> later;
        for (const auto& pack : std::exchange(waiting, {})) {
            if (awaited.count(pack))
                start(pack, 1);
            else
                later.push_back(pack);
        }
        waiting = std::move(later);
        if (awaitedUnderWay()) return;
        for (const auto& pack : std::exchange(waiting, {})) start(pack, 1);
    }

    void arrive(const std::string& pack, const std::vector<std::string>& files) {
        packs[pack] = State::Here;
        if (onArrived) onArrived(pack, files);
    }

    void retryOrGiveUp(const std::string& pack, int attempt, const std::string& why) {
        if (attempt < 2) return start(pack, attempt + 1);
        packs[pack] = State::Missing;
        console.print("Asset pack " + pack + " could not be loaded: " + why);
    }
};

PackLoader::PackLoader(Engine& engine, Console& console, BrowserPictures& pictures,
                       std::string assetsRoot, int density)
    : core_(std::make_shared<Core>(engine, console, pictures, std::move(assetsRoot), density)) {}

PackLoader::~PackLoader() = default;

std::string PackLoader::packOfScene(const std::string& sceneName) {
    // The two quiz screens share the quiz's folder; the share status screen has its own pack.
    if (sceneName == "quizNew" || sceneName == "quizResult") return "quiz";
    if (sceneName == "mainScreen") return "share";
    if (sceneName == "menu") return "menu";
    return sceneName;
}

void PackLoader::fetch(const std::string& pack, Need need) {
    if (pack.empty()) return;
    if (need == Need::BeforeTap) core_->awaited.insert(pack);
    if (core_->packs.count(pack)) {
        core_->release();  // it may be waiting, and now be wanted for a tap
        return;
    }
    core_->packs[pack] = State::Fetching;
    core_->waiting.push_back(pack);
    core_->release();
}

void PackLoader::startFetching() {
    if (core_->started) return;
    core_->started = true;
    core_->release();
}

void PackLoader::unpackFile(const std::string& pack, const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        // The menu cannot wait for the first frame: it is the first frame.
        core_->awaited.insert(pack);
        return core_->start(pack, 1);
    }
    // Read at once: byte by byte would cost the first frame a tenth of a second.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    in.close();
    std::remove(file.c_str());
    // A bad pack left by the page counts as a first attempt.
    core_->packs[pack] = State::Fetching;
    core_->unpack(pack, bytes, 1, true);
}

bool PackLoader::busy() const {
    for (const auto& pack : core_->awaited) {
        auto it = core_->packs.find(pack);
        if (it != core_->packs.end() &&
            (it->second == State::Fetching || it->second == State::Decoding))
            return true;
    }
    return false;
}

void PackLoader::poll() {
    core_->release();
    for (auto it = core_->decoding.begin(); it != core_->decoding.end();) {
        if (!core_->pictures.packDecoded(it->second.ticket)) {
            ++it;
            continue;
        }
        const std::string pack = it->first;
        const std::vector<std::string> files = std::move(it->second.files);
        it = core_->decoding.erase(it);
        core_->arrive(pack, files);
    }
}

void PackLoader::setOnArrived(Arrived fn) {
    core_->onArrived = std::move(fn);
}

std::string PackLoader::assetPathOf(const std::string& packedPath) {
    const auto slash = packedPath.rfind('/');
    const auto dot = packedPath.rfind('.');
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const auto stemEnd = hasExtension ? dot : packedPath.size();
    constexpr std::string_view kVariant = "@2x";
    if (stemEnd < kVariant.size() ||
        packedPath.compare(stemEnd - kVariant.size(), kVariant.size(), kVariant) != 0)
        return packedPath;
    return packedPath.substr(0, stemEnd - kVariant.size()) + packedPath.substr(stemEnd);
}

}  // namespace lv
