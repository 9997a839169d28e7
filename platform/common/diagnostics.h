#pragma once

#include <set>
#include <string>

namespace lv {

class Console;

// Diagnostic lines of the backend. A fault that would repeat every frame (a missing picture,
// a missing font) is told once per key. Without a console the lines go to standard error.
class Diagnostics {
  public:
    explicit Diagnostics(Console* console = nullptr) : console_(console) {}
    void setConsole(Console* console) { console_ = console; }

    void say(const std::string& line);
    // Says `line` the first time `key` comes up.
    void once(const std::string& key, const std::string& line);

  private:
    Console* console_;
    std::set<std::string> told_;
};

}  // namespace lv
