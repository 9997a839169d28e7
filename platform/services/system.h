#pragma once

#include <cstdint>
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

    // The device's files and clock, which the scenes ask here rather than of the operating
    // system. Every backend so far runs on a real file system and clock, so by default these
    // ask them.
    // Whether a regular file (or a link to one) lies at `path`.
    virtual bool isFile(const std::string& path) const;
    // Whether whatever lies at `path` opens for reading.
    virtual bool canRead(const std::string& path) const;
    // The clock of the day, in whole seconds since 1970.
    virtual std::int64_t wallClockSeconds() const;
    // The language the person at the device reads, as the system names it: a locale
    // ("ms_MY.UTF-8") or a language tag ("zh-CN"); empty when none is set. By default
    // userLanguageFromEnvironment().
    virtual std::string userLanguage() const;
};

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, the order in which the C
// library looks them up for messages; empty when none is. (The browser page sets LANG from
// navigator.languages before the app starts, and the node driver passes its own variables on.)
std::string userLanguageFromEnvironment();

}  // namespace lv
