#pragma once

#include <string>
#include <vector>

#include "platform/services/console.h"

namespace lv::test {

// A console that keeps what it is told.
class ConsoleLines : public Console {
  public:
    void print(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

}  // namespace lv::test
