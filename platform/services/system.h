#pragma once

#include <string>
#include <vector>

namespace lv {

class System {
  public:
    virtual ~System() = default;
    // "iPhone OS", "Android", "Mac OS X", "Win", or whatever else the system calls itself.
    virtual std::string platformName() const = 0;
    virtual std::string documentsDir() const = 0;
    virtual std::string tempDir() const = 0;
    // Hands an address to the system's browser or store.
    virtual void openUrl(const std::string& url) = 0;
    // A native alert; it never holds up the caller.
    virtual void alert(const std::string& title, const std::string& message,
                       const std::vector<std::string>& buttons) = 0;
    virtual void setStatusBarHidden(bool hidden) = 0;
    virtual void setIdleTimerEnabled(bool enabled) = 0;
};

}  // namespace lv
