#include "platform/sdl/browser/pack_loader.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>

#include "platform/engine/engine.h"
#include "platform/sdl/asset_pack.h"
#include "platform/services/console.h"

namespace lv {

namespace {

enum class State { Fetching, Here, Missing };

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

struct PackLoader::Core : std::enable_shared_from_this<PackLoader::Core> {
    Core(Engine& engine, Console& console, std::string root, int density)
        : engine(engine), console(console), root(std::move(root)), density(density) {}

    Engine& engine;
    Console& console;
    std::string root;
    int density;
    std::map<std::string, State> packs;
    std::set<std::string> awaited;  // packs taps wait for
    std::function<void(const std::string&)> onArrived;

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
            if (auto c = request->core.lock()) c->unpack(request->pack, bytes, request->attempt);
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

    void unpack(const std::string& pack, const std::string& bytes, int attempt) {
        std::string why;
        if (!unpackAssetPack(bytes, root, why)) return retryOrGiveUp(pack, attempt, why);
        packs[pack] = State::Here;
        if (onArrived) onArrived(pack);
    }

    void retryOrGiveUp(const std::string& pack, int attempt, const std::string& why) {
        if (attempt < 2) return start(pack, attempt + 1);
        packs[pack] = State::Missing;
        console.print("Asset pack " + pack + " could not be loaded: " + why);
    }
};

PackLoader::PackLoader(Engine& engine, Console& console, std::string assetsRoot, int density)
    : core_(std::make_shared<Core>(engine, console, std::move(assetsRoot), density)) {}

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
    if (core_->packs.count(pack)) return;
    core_->start(pack, 1);
}

void PackLoader::unpackFile(const std::string& pack, const std::string& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return fetch(pack, Need::BeforeTap);
    // Read at once: byte by byte would cost the first frame a tenth of a second.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    in.close();
    std::remove(file.c_str());
    // A bad pack left by the page counts as a first attempt.
    core_->packs[pack] = State::Fetching;
    core_->unpack(pack, bytes, 1);
}

bool PackLoader::busy() const {
    for (const auto& pack : core_->awaited) {
        auto it = core_->packs.find(pack);
        if (it != core_->packs.end() && it->second == State::Fetching) return true;
    }
    return false;
}

void PackLoader::setOnArrived(std::function<void(const std::string& pack)> fn) {
    core_->onArrived = std::move(fn);
}

}  // namespace lv
