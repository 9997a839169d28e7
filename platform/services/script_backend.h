#pragma once

#include <functional>
#include <string>

namespace lv {

class Engine;
class TextMetrics;
struct Services;

// Renders the current frame to a PNG; false with `error` set when it cannot.
using ShotFn = std::function<bool(Engine&, Services&, const std::string& file, std::string& error)>;

// What a renderer lends to the script driver.
struct ScriptBackend {
    TextMetrics* metrics = nullptr;  // none: an estimate from the font size
    ShotFn shot;                     // none: `shot` reports an error
};

}  // namespace lv
