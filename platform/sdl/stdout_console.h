#pragma once

#include <iostream>

#include "platform/services/console.h"

namespace lv {

// The window's console: plain lines on standard output, flushed so that they show up at once
// when the output goes to a file or a pipe.
class StdoutConsole : public Console {
  public:
    void print(const std::string& line) override { std::cout << line << std::endl; }
};

}  // namespace lv
