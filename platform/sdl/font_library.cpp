/*
 * Opens the app's font by pixel size and weight, and measures single lines of text with it. The
 * first call to font() goes through ready(), which brings up the libraries and looks up the faces;
 * the outcome, good or bad, holds for the object's life. Opened fonts stay in fonts_ until the
 * destructor closes them. TtfTextMetrics falls back to an estimate when nothing could be measured.
 */
#include "platform/sdl/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/diagnostics.h"
#include "platform/sdl/sdl_libraries.h"

namespace lv {

namespace {

// Sizes beyond this are clamped: a runaway size must not ask SDL_ttf for a huge glyph cache.
constexpr int kMaxPixelSize = 512;

}  // namespace

FontLibrary::FontLibrary(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

// This body runs before libraries_ is destroyed, so the fonts close while that object still lives.
// Null entries are faces that failed to open.
FontLibrary::~FontLibrary() {
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
}

int FontLibrary::pixelSize(double fontSize, double scale) {
    const double px = std::round(fontSize * scale);
    // Checked before the cast, since converting NaN or infinity to int is undefined. 17 points at
    // scale 1.5 give 25.5, opened at 26; 400 at scale 2 is held to 512.
    if (!std::isfinite(px) || px < 1) return 1;
    return static_cast<int>(std::min(px, static_cast<double>(kMaxPixelSize)));
}

bool FontLibrary::ready() {
    if (tried_) return choice_.has_value();
    // Set before the work, so that a failure is remembered too and not retried for every text.
    tried_ = true;
    libraries_ = std::make_unique<SdlLibraries>(0);
    if (!libraries_->ok()) {
        diagnostics_.say("text cannot be drawn: " + libraries_->error());
        return false;
    }
    std::string why;
    choice_ = locateAppFont(why);
    if (!choice_) diagnostics_.say("text cannot be drawn: " + why);
    return choice_.has_value();
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (!ready()) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const FontFace& face = bold ? choice_->bold : choice_->regular;
    TTF_Font* font = TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
    if (!font) {
        diagnostics_.once("font:" + face.file,
                          face.file + ": cannot be opened: " + std::string(TTF_GetError()));
    } else if (bold && face.file == choice_->regular.file && face.index == choice_->regular.index) {
        // No bold face of its own: SDL_ttf thickens the regular one.
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    // A null is kept as well: a face that failed at this size and weight is not opened again.
    fonts_[key] = font;
    return font;
}

std::optional<Size> FontLibrary::measure(const std::string& text, double fontSize, bool bold) {
    // Scale 1 makes a pixel equal a canvas point, so the result does not depend on the display's
    // scale.
    TTF_Font* f = font(pixelSize(fontSize, 1), bold);
    if (!f) return std::nullopt;
    int w = 0;
    int h = 0;
    // Empty text has no width but keeps the height of a line.
    if (text.empty()) return Size{0, static_cast<double>(TTF_FontHeight(f))};
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return std::nullopt;
    return Size{static_cast<double>(w), static_cast<double>(h)};
}

Size TtfTextMetrics::measure(const std::string& text, double fontSize, bool bold) {
    if (auto size = fonts_.measure(text, fontSize, bold)) return *size;
    return estimate_.measure(text, fontSize, bold);
}

}  // namespace lv
