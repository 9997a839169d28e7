/*
 * Builds one line of JSON by appending to a string, with a single flag, fresh_, deciding where
 * commas go. Keys and values call separate() first, which adds a comma unless the flag says that
 * nothing stands before them. Opening a container or writing a key sets the flag, and closing a
 * container clears it. Nesting is not checked, so callers must pair each begin with its end and
 * follow each key with one value.
 */
#include "platform/headless/json_line.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace lv {

OutputNumber outputNumber(double v) {
    // Rounds to hundredths: 3.14159 becomes 314 and then 3.14, while 2.999 becomes 300 and then 3,
    // which prints as an integer.
    const double rounded = std::round(v * 100.0) / 100.0;
    // The size limit keeps the cast within long long and sends infinities to the other branch; NaN
    // gets there because it is not equal to itself.
    if (rounded == std::floor(rounded) && std::fabs(rounded) < 9e15) {
        return {true, static_cast<long long>(rounded), 0};
    }
    return {false, 0, rounded};
}

void JsonLine::separate() {
    if (!fresh_) out_ += ',';
    fresh_ = false;
}

JsonLine& JsonLine::beginObject() {
    separate();
    out_ += '{';
    fresh_ = true;
    return *this;
}

JsonLine& JsonLine::endObject() {
    out_ += '}';
    // The closed object now counts as a written value, so whatever follows it in the parent needs
    // a comma, even if the object was empty.
    fresh_ = false;
    return *this;
}

JsonLine& JsonLine::beginArray() {
    separate();
    out_ += '[';
    fresh_ = true;
    return *this;
}

JsonLine& JsonLine::endArray() {
    out_ += ']';
    fresh_ = false;
    return *this;
}

JsonLine& JsonLine::key(std::string_view name) {
    separate();
    out_ += '"';
    out_ += name;
    out_ += "\":";
    // The value follows without a comma.
    fresh_ = true;
    return *this;
}

JsonLine& JsonLine::text(std::string_view value) {
    separate();
    bool plain = true;
    for (char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || c == '"' || c == '\\') {
            plain = false;
            break;
        }
    }
    if (plain) {
        out_ += '"';
        out_ += value;
        out_ += '"';
    } else {
        // Escapes, other scripts and broken UTF-8 are left to the library, byte for byte as
        // it prints them.
        out_ += nlohmann::ordered_json(std::string(value))
                    .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    return *this;
}

JsonLine& JsonLine::integer(long long value) {
    separate();
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out_.append(buf, static_cast<std::size_t>(end - buf));
    return *this;
}

JsonLine& JsonLine::number(double value) {
    const OutputNumber n = outputNumber(value);
    // integer() places its own comma, so separate() must not have been called yet.
    if (n.whole) return integer(n.integer);
    separate();
    if (!std::isfinite(n.value)) {
        out_ += "null";
        return *this;
    }
    // The library's own shortest form, so that every digit is the same as before.
    char buf[64];
    const char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, n.value);
    // The library's to_chars adds no terminating zero, so the length comes from the returned end
    // pointer.
    out_.append(buf, static_cast<std::size_t>(end - buf));
    return *this;
}

JsonLine& JsonLine::raw(std::string_view json) {
    separate();
    out_ += json;
    return *this;
}

}  // namespace lv
