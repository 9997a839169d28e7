#pragma once

#include <iostream>
#include <string>

#include "platform/services/console.h"
#include "platform/services/log_file.h"

namespace lv {

// The window's console: each line on standard error, flushed at once so that it shows when
// the output goes to a file or a pipe, and kept in the log file when there is one.
class DesktopConsole : public Console {
  public:
    explicit DesktopConsole(LogFile* log) : log_(log) {}
    void print(const std::string& line) override {
        std::cerr << line << std::endl;
        if (log_) log_->write(line);
    }

  private:
    LogFile* log_;
};

}  // namespace lv
