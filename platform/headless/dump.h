#pragma once

#include <nlohmann/json.hpp>

namespace lv {

class Engine;
class JsonLine;
class TextMetrics;

// The dump line's fields (without `t`): scene, held, background and every element, written
// into the object that `out` has open.
void writeDump(Engine& engine, TextMetrics& metrics, JsonLine& out);
// The same fields as a document.
nlohmann::ordered_json dumpEngine(Engine& engine, TextMetrics& metrics);

}  // namespace lv
