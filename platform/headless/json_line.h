#pragma once

#include <string>
#include <string_view>

namespace lv {

// A number as the output prints it: at most two decimals, and whole values as integers.
struct OutputNumber {
    bool whole;
    long long integer;  // when whole
    double value;       // otherwise; NaN and infinities print as null
};
OutputNumber outputNumber(double v);

// Writes one compact JSON text straight into a string, the way the JSON library prints the same
// document (no blanks, keys in the order given, invalid UTF-8 replaced), without building the
// document first: the dump of a busy scene has hundreds of fields.
class JsonLine {
  public:
    JsonLine& beginObject();
    JsonLine& endObject();
    JsonLine& beginArray();
    JsonLine& endArray();
    // A key of the object being written: a name of our own, which needs no escaping.
    JsonLine& key(std::string_view name);
    JsonLine& text(std::string_view value);
    JsonLine& number(double value);  // as outputNumber() prints it
    JsonLine& integer(long long value);
    // A piece of JSON text written elsewhere, placed as one value.
    JsonLine& raw(std::string_view json);

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

  private:
    void separate();

    std::string out_;
    bool fresh_ = true;  // nothing yet in the object or array being written
};

}  // namespace lv
