#include "platform/sdl/renderer/font_library.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/common/bundled_font.h"
#include "platform/common/diagnostics.h"
#include "platform/common/font_choice_cache.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/services/install_paths.h"

namespace lv {

namespace {

// Sizes beyond this are clamped: a runaway size must not ask SDL_ttf for a huge glyph cache.
constexpr int kMaxPixelSize = 512;
// Measurements kept before they are all let go: a changing text (a counter, a name) must not
// pile them up.
constexpr std::size_t kMaxMeasured = 4096;

}  // namespace

FontLibrary::FontLibrary(Diagnostics& diagnostics, std::string choiceFile, std::string ownFonts)
    : diagnostics_(diagnostics),
      choiceFile_(std::move(choiceFile)),
      ownFonts_(std::move(ownFonts)) {}

// The faces close before SDL_ttf does.
FontLibrary::~FontLibrary() {
    regular_.font.reset();
    bold_.font.reset();
}

std::string FontLibrary::defaultChoiceFile() {
#ifdef __EMSCRIPTEN__
    // The page's font is its own file, found without a lookup worth keeping.
    return {};
#else
    return defaultFontChoiceFile();
#endif
}

std::string FontLibrary::defaultOwnFonts() {
#ifdef __EMSCRIPTEN__
    // The page's locator knows its own font folder.
    return {};
#else
    return installedFontFolder(executableDir());
#endif
}

int FontLibrary::pixelSize(double fontSize, double scale) {
    const double px = std::round(fontSize * scale);
    if (!std::isfinite(px) || px < 1) return 1;
    return static_cast<int>(std::min(px, static_cast<double>(kMaxPixelSize)));
}

bool FontLibrary::ready() {
    if (tried_) return choice_.has_value();
    tried_ = true;
    libraries_ = std::make_unique<SdlLibraries>(0);
    if (!libraries_->ok()) {
        diagnostics_.say("text cannot be drawn: " + libraries_->error());
        return false;
    }
    // The app's own faces, where it ships them, are what it was made to look like; they need
    // no lookup and nothing kept.
    choice_ = bundledAppFont(ownFonts_);
    if (choice_) return true;
    choice_ = readFontChoice(choiceFile_);
    if (choice_) return true;
    std::string why;
    choice_ = locateAppFont(why);
    if (!choice_) {
        diagnostics_.say("text cannot be drawn: " + why);
        return false;
    }
    writeFontChoice(choiceFile_, *choice_);
    return true;
}

FontLibrary::Face& FontLibrary::open(bool bold) {
    Face& face = bold ? bold_ : regular_;
    if (face.tried) return face;
    face.tried = true;
    const FontFace& file = bold ? choice_->bold : choice_->regular;
    // Opened at the size first asked for; later sizes are set on the same face.
    face.font.reset(TTF_OpenFontIndex(file.file.c_str(), 16, file.index));
    face.pixelSize = 16;
    if (!face.font) {
        diagnostics_.once("font:" + file.file,
                          file.file + ": cannot be opened: " + std::string(TTF_GetError()));
    } else if (bold && file.file == choice_->regular.file && file.index == choice_->regular.index) {
        // No bold face of its own: SDL_ttf thickens the regular one.
        TTF_SetFontStyle(face.font.get(), TTF_STYLE_BOLD);
    }
    return face;
}

TTF_Font* FontLibrary::font(int pixelSize, bool bold) {
    if (!ready()) return nullptr;
    Face& face = open(bold);
    if (!face.font) return nullptr;
    if (face.pixelSize != pixelSize) {
        if (TTF_SetFontSize(face.font.get(), pixelSize) != 0) {
            diagnostics_.once("font-size:" + std::to_string(pixelSize),
                              "text cannot be set at " + std::to_string(pixelSize) +
                                  " px: " + std::string(TTF_GetError()));
            return nullptr;
        }
        face.pixelSize = pixelSize;
    }
    return face.font.get();
}

std::optional<Size> FontLibrary::measure(const std::string& text, double fontSize, bool bold) {
    const int px = pixelSize(fontSize, 1);
    auto key = std::make_tuple(text, px, bold);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    std::optional<Size> size;
    if (TTF_Font* f = font(px, bold)) {
        int w = 0;
        int h = 0;
        if (text.empty()) {
            size = Size{0, static_cast<double>(TTF_FontHeight(f))};
        } else if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) {
            size = Size{static_cast<double>(w), static_cast<double>(h)};
        }
    }
    // No font is not kept: it is told once and stays so anyway.
    if (!size) return size;
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    measured_.emplace(std::move(key), size);
    return size;
}

Size TtfTextMetrics::measure(const std::string& text, double fontSize, bool bold) {
    if (auto size = fonts_.measure(text, fontSize, bold)) return *size;
    return estimate_.measure(text, fontSize, bold);
}

}  // namespace lv
