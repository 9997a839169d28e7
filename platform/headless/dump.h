#pragma once

#include <nlohmann/json.hpp>

namespace lv {

class Engine;
class TextMetrics;

// The dump line's fields (without `t`): scene, held, background and every element.
nlohmann::ordered_json dumpEngine(Engine& engine, TextMetrics& metrics);

}  // namespace lv
