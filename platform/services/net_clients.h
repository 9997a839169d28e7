#pragma once

#include <memory>

#include "platform/services/downloader.h"
#include "platform/services/facebook.h"

namespace lv {

class Console;
class Engine;
class System;
struct Settings;

// What the desktop's network clients are built on. All of it must outlive the clients.
struct NetClientsSetup {
    Engine& engine;
    System& system;
    const Settings& settings;
    Console& console;
};

struct NetClients {
    std::unique_ptr<FacebookClient> facebook;
    std::unique_ptr<Downloader> downloader;
};

// The desktop's network clients live in a module of their own, with the HTTP, TLS and
// loopback-listener libraries that only they need, so that those load when sharing first asks
// for them rather than before the first frame. The module has one entry point of this type,
// under this name: it fills `out` with clients built on `setup`.
using MakeNetClientsFn = void (*)(const NetClientsSetup* setup, NetClients* out);
inline constexpr const char* kNetClientsEntry = "lumavoc_make_net_clients";
// The module's file, beside the program in the build tree and in PREFIX/lib/lumavoc installed.
inline constexpr const char* kNetModuleFile = "lumavoc-net.so";

}  // namespace lv
