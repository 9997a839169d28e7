#pragma once

#include <memory>
#include <string>

#include "platform/engine/lifetime.h"
#include "platform/net/http_fetch.h"
#include "platform/net/work_queue.h"
#include "platform/services/downloader.h"

namespace lv {

class Console;
class Engine;
class System;

struct DownloadOptions {
    HttpLimits limits{.maxBodyBytes = 5 << 20};
};

// HTTP downloads into the temporary directory, on a worker thread, held to the limits of
// every request. The file appears under its name only once it is complete: the body goes to
// a temporary name first and is renamed. A name that is not one plain file name is refused.
// `done` runs on the event thread (through Engine::post), never after the downloader is gone.
class NetDownloader : public Downloader {
  public:
    NetDownloader(Engine& engine, System& system, Console& console, DownloadOptions options = {});
    ~NetDownloader() override;

    void download(const std::string& url, const std::string& fileName,
                  std::function<void(bool ok)> done, Owner owner) override;

  private:
    // Hands the outcome to the event thread; callable from the worker.
    void finish(Owner owner, std::function<void(bool)> done, bool ok, std::string diagnostic);

    Engine& engine_;
    System& system_;
    Console& console_;
    DownloadOptions options_;
    Lifetime lifetime_;
    WorkQueue queue_;  // last: joined first
};

std::unique_ptr<Downloader> makeDownloader(Engine& engine, System& system, Console& console);

}  // namespace lv
