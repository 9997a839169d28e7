// graph_service: the stand-in graph service on 127.0.0.1, for trying the sharing flow of the
// desktop build without a Facebook account.
//
//   graph_service PORT [--first NAME] [--last NAME] [--id ID]
//
// Then start the app with --settings pointing at a file holding the printed settings.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/graph_service/graph_service.h"

namespace {

int usage() {
    std::cerr << "usage: graph_service PORT [--first NAME] [--last NAME] [--id ID]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    char* end = nullptr;
    const long port = std::strtol(argv[1], &end, 10);
    if (*end != '\0' || port < 0 || port > 65535) return usage();

    lv::tools::GraphServiceConfig config;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--first") {
            config.profile.firstName = argv[i + 1];
        } else if (flag == "--last") {
            config.profile.lastName = argv[i + 1];
        } else if (flag == "--id") {
            config.profile.id = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (argc % 2 != 0) return usage();

    // Wait for Ctrl-C or a termination request on this thread; the server has its own.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    lv::tools::GraphService service(config);
    if (service.start(static_cast<int>(port)) < 0) {
        std::cerr << "graph_service: cannot listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    const std::string base = service.address();
    // Standard output carries only the settings, so it can be saved as the app's --settings file.
    std::cerr << "graph service on " << base << "; posts are listed at GET " << base
              << "/me/feed (signed in)\n";
    std::cout << nlohmann::json{{"graphServiceAddress", base},
                                {"facebookDialogAddress", base + "/dialog/oauth"}}
                     .dump(2)
              << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    service.stop();
    std::cerr << "graph service stopped; " << service.posts().size() << " post(s) received\n";
    return 0;
}
