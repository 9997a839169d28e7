#pragma once

#include <optional>
#include <string>

namespace lv {

// One face of a font file: collections (.ttc) hold several, chosen by index.
struct FontFace {
    std::string file;
    int index = 0;
};

// The faces the app draws all its text with.
struct FontChoice {
    FontFace regular;
    FontFace bold;  // the regular face again when no bold face covers the same text
};

// Asks fontconfig for a sans-serif face that covers both Latin and simplified Chinese; the
// app has no fallback between fonts, so one face must draw every word of every language.
// Nothing when the system has no such font.
std::optional<FontChoice> locateAppFont(std::string& why);

}  // namespace lv
