#include "platform/desktop/deferred_network.h"

#include <dlfcn.h>

#include <filesystem>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/services/console.h"

namespace lv {

namespace {

// Sharing without the network module: a sign-in fails at once, as a refused one would.
class UnavailableFacebook : public FacebookClient {
  public:
    UnavailableFacebook(Engine& engine, Console& console) : engine_(engine), console_(console) {}

    void login(const std::string&, const std::vector<std::string>&,
               FacebookListener listener) override {
        console_.print("Facebook sign-in failed: sharing is not available");
        // Posted rather than called here, so the listener runs from runPosted() and not inside
        // login(). The owner is tested at that later moment, since it may have ended in between.
        engine_.post([listener = std::move(listener)] {
            FacebookEvent ev;
            ev.phase = "loginFailed";
            ev.isError = true;
            if (listener.onEvent && listener.owner.alive()) listener.onEvent(ev);
        });
    }
    void request(const std::string& path, const std::string&,
                 const std::map<std::string, std::string>&) override {
        console_.print("Facebook request " + path + ": sharing is not available");
    }

  private:
    Engine& engine_;
    Console& console_;
};

class UnavailableDownloader : public Downloader {
  public:
    UnavailableDownloader(Engine& engine, Console& console) : engine_(engine), console_(console) {}

    void download(const std::string& url, const std::string&, std::function<void(bool ok)> done,
                  Owner owner) override {
        console_.print("download " + url + ": sharing is not available");
        // whileAlive() hands an empty callback back as it is, hence the test before the call:
        // calling an empty std::function throws.
        engine_.post([done = whileAlive(std::move(owner), std::move(done))] {
            if (done) done(false);
        });
    }

  private:
    Engine& engine_;
    Console& console_;
};

// Stand-ins that load the module on their first call and pass every call on.
class FacebookOnDemand : public FacebookClient {
  public:
    explicit FacebookOnDemand(DeferredNetwork& network) : network_(network) {}
    void login(const std::string& appId, const std::vector<std::string>& permissions,
               FacebookListener listener) override {
        network_.clients().facebook->login(appId, permissions, std::move(listener));
    }
    void request(const std::string& path, const std::string& method,
                 const std::map<std::string, std::string>& fields) override {
        network_.clients().facebook->request(path, method, fields);
    }

  private:
    DeferredNetwork& network_;
};

class DownloaderOnDemand : public Downloader {
  public:
    explicit DownloaderOnDemand(DeferredNetwork& network) : network_(network) {}
    void download(const std::string& url, const std::string& fileName,
                  std::function<void(bool ok)> done, Owner owner) override {
        network_.clients().downloader->download(url, fileName, std::move(done), std::move(owner));
    }

  private:
    DeferredNetwork& network_;
};

}  // namespace

DeferredNetwork::DeferredNetwork(NetClientsSetup setup, std::vector<std::string> modules)
    : setup_(setup),
      modules_(std::move(modules)),
      facebook_(std::make_unique<FacebookOnDemand>(*this)),
      downloader_(std::make_unique<DownloaderOnDemand>(*this)) {}

DeferredNetwork::~DeferredNetwork() = default;

NetClients& DeferredNetwork::clients() {
    // The unavailable pair is kept too, so a failed load is not tried again by later calls.
    if (!clients_) clients_ = load();
    return *clients_;
}

NetClients DeferredNetwork::load() {
    std::string why;
    // Gathers one reason per file, joined as in "a.so: not found; b.so: not found".
    const auto failed = [&why](const std::string& reason) {
        why += (why.empty() ? "" : "; ") + reason;
    };
    for (const auto& file : modules_) {
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) {
            failed(file + ": not found");
            continue;
        }
        // RTLD_NOW resolves the module's symbols here, so one that is missing becomes a reason in
        // the list instead of ending the program at a later call.
        void* module = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            const char* error = ::dlerror();
            failed(error ? error : file + ": cannot be loaded");
            continue;
        }
        auto make = reinterpret_cast<MakeNetClientsFn>(::dlsym(module, kNetClientsEntry));
        if (!make) {
            failed(file + ": has no " + kNetClientsEntry);
            ::dlclose(module);
            continue;
        }
        NetClients clients;
        // The module gets the address of a member, which stays valid as long as this object does.
        // `clients` is new on each turn, so half a pair from one file never mixes with the next.
        make(&setup_, &clients);
        if (clients.facebook && clients.downloader) return clients;
        failed(file + ": gave no clients");
    }
    setup_.console.print("sharing is not available: the network module cannot be loaded (" +
                         (why.empty() ? std::string("no place to look") : why) + ")");
    NetClients unavailable;
    unavailable.facebook = std::make_unique<UnavailableFacebook>(setup_.engine, setup_.console);
    unavailable.downloader = std::make_unique<UnavailableDownloader>(setup_.engine, setup_.console);
    return unavailable;
}

std::vector<std::string> netModuleCandidates(const std::string& programDir) {
    if (programDir.empty()) return {};
    const std::filesystem::path dir(programDir);
    // For /opt/x/bin this gives /opt/x/lib/lumavoc first, then /opt/x/bin itself, each with the
    // module's file name added; load() tries them in that order.
    return {(dir.parent_path() / "lib" / "lumavoc" / kNetModuleFile).lexically_normal().string(),
            (dir / kNetModuleFile).string()};
}

}  // namespace lv
