#pragma once

#include <functional>
#include <string>

#include "platform/engine/lifetime.h"

namespace lv {

// An HTTP GET into a named file inside the temporary directory. `done(ok)` runs on the event
// thread when the download has ended, unless `owner` has ended by then.
class Downloader {
  public:
    virtual ~Downloader() = default;
    virtual void download(const std::string& url, const std::string& fileName,
                          std::function<void(bool ok)> done, Owner owner) = 0;
};

}  // namespace lv
