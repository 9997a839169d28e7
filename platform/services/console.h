#pragma once

#include <string>

namespace lv {

// The app's console: diagnostic lines, printed as they are.
class Console {
  public:
    virtual ~Console() = default;
    virtual void print(const std::string& line) = 0;
};

}  // namespace lv
