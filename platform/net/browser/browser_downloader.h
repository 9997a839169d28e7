#pragma once

#include <memory>
#include <string>

#include "platform/engine/lifetime.h"
#include "platform/services/downloader.h"

namespace lv {

class Console;
class Engine;
class System;

// HTTP downloads in the browser, through its fetch: the page's own origin rules apply, and
// the same limits as on the desktop (allowed addresses, a size cap). The file appears under
// its name only once complete. `done` runs on the event thread through Engine::post, never
// after the downloader is gone.
class BrowserDownloader : public Downloader {
  public:
    BrowserDownloader(Engine& engine, System& system, Console& console);
    ~BrowserDownloader() override;

    void download(const std::string& url, const std::string& fileName,
                  std::function<void(bool ok)> done, Owner owner) override;

    struct Request;

  private:
    Engine& engine_;
    System& system_;
    Console& console_;
    Lifetime lifetime_;
};

}  // namespace lv
