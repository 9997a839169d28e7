#pragma once

#include <string>
#include <vector>

#include "platform/services/system.h"

namespace lv {

class AlertPanel;
class Diagnostics;

// The platform name the app knows for what SDL calls the system: "iOS" is "iPhone OS" and
// "Windows" is "Win"; every other name passes unchanged.
std::string appPlatformName(const std::string& sdlPlatform);

struct SystemSetup {
    std::string platformName;
    std::string documentsDir;
    std::string tempDir;
};

// The desktop system: the browser through SDL, alerts on the window's own panel, and the screen
// saver for the idle timer. While the window is being made, the app reaches it only through a
// HeldSystem (held_services.h).
class SdlSystem : public System {
  public:
    SdlSystem(SystemSetup setup, Diagnostics& diagnostics, AlertPanel& alerts)
        : setup_(std::move(setup)), diagnostics_(diagnostics), alerts_(alerts) {}

    std::string platformName() const override { return setup_.platformName; }
    std::string documentsDir() const override { return setup_.documentsDir; }
    std::string tempDir() const override { return setup_.tempDir; }
    void openUrl(const std::string& url) override;
    void alert(const std::string& title, const std::string& message,
               const std::vector<std::string>& buttons) override;
    // A desktop window has no status bar.
    void setStatusBarHidden(bool) override {}
    void setIdleTimerEnabled(bool enabled) override;

  private:
    SystemSetup setup_;
    Diagnostics& diagnostics_;
    AlertPanel& alerts_;
};

// The setup for the window: SDL's names and folders unless the command line says otherwise.
struct Options;
SystemSetup desktopSystemSetup(const Options& options);

}  // namespace lv
