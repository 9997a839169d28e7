/*
 * Prints timestamped JSON lines by two routes: line() takes a finished object, while start() and
 * finish() wrap a JsonLine the caller fills in. Both stamp the clock's current time and flush
 * after the newline, so a reader on a pipe gets each line at once.
 */
#include "platform/headless/recorder.h"

#include "platform/engine/timeline.h"

namespace lv {

nlohmann::ordered_json Recorder::number(double v) {
    const OutputNumber n = outputNumber(v);
    if (n.whole) return n.integer;
    return n.value;
}

JsonLine Recorder::start() const {
    JsonLine line;
    line.beginObject().key("t").number(clock_.now());
    return line;
}

void Recorder::finish(JsonLine& line) {
    line.endObject();
    out_ << line.str() << '\n';
    out_.flush();
}

void Recorder::line(const nlohmann::ordered_json& obj) {
    nlohmann::ordered_json out;
    // Set first because an ordered object prints its keys in the order they were added.
    out["t"] = number(clock_.now());
    for (const auto& [key, value] : obj.items()) out[key] = value;
    // Invalid UTF-8 in a text is replaced rather than allowed to stop the run.
    out_ << out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out_.flush();
}

void Recorder::event(const std::string& name, nlohmann::ordered_json fields) {
    nlohmann::ordered_json obj;
    obj["event"] = name;
    for (const auto& [key, value] : fields.items()) obj[key] = value;
    line(obj);
}

void Recorder::console(const std::string& text) {
    line({{"console", text}});
}

void Recorder::error(const std::string& message) {
    // Never cleared again, so one error marks the whole run.
    hadError_ = true;
    event("error", {{"message", message}});
}

}  // namespace lv
