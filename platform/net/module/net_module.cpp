// The entry point of the network module that the desktop backend loads on first use.
#include <type_traits>

#include "platform/net/net_downloader.h"
#include "platform/net/net_facebook_client.h"
#include "platform/services/net_clients.h"

extern "C" __attribute__((visibility("default"))) void lumavoc_make_net_clients(
    const lv::NetClientsSetup* setup, lv::NetClients* out) {
    out->facebook =
        lv::makeFacebookClient(setup->engine, setup->system, setup->settings, setup->console);
    out->downloader = lv::makeDownloader(setup->engine, setup->system, setup->console);
}

// The loader looks the entry up by name; this keeps the name and the type in step.
static_assert(std::is_same_v<decltype(&lumavoc_make_net_clients), lv::MakeNetClientsFn>);
