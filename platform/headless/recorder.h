#pragma once

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/headless/json_line.h"

namespace lv {

class Timeline;

// Writes one JSON object a line, each stamped with the clock time `t`.
class Recorder {
  public:
    Recorder(const Timeline& clock, std::ostream& out) : clock_(clock), out_(out) {}

    void event(const std::string& name,
               nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void console(const std::string& line);
    void error(const std::string& message);
    // `obj` gets `t` in front of its own fields.
    void line(const nlohmann::ordered_json& obj);
    // The same for a line written field by field: start() opens it with `t`, the caller adds
    // its fields, and finish() prints it.
    JsonLine start() const;
    void finish(JsonLine& line);

    // At most two decimals; whole values as integers.
    static nlohmann::ordered_json number(double v);

    bool hadError() const { return hadError_; }

  private:
    const Timeline& clock_;
    std::ostream& out_;
    bool hadError_ = false;
};

}  // namespace lv
