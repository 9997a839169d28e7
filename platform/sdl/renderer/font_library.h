#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/common/font_locator.h"
#include "platform/engine/geometry.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/services/text_metrics.h"

namespace lv {

class Diagnostics;
class SdlLibraries;

// The app's one font. Each face (regular, bold) is opened once and set to whatever pixel size
// is asked for; measurements are kept, so that a label measured every frame costs no glyph
// work. SDL_ttf and the font's lookup are brought up on first use, so a run that draws no text
// never touches them. The faces the app ships in `ownFonts` (see bundled_font.h) come first;
// else the system's are looked up once and the choice kept in `choiceFile` (see
// font_choice_cache.h; empty: not kept).
class FontLibrary {
  public:
    explicit FontLibrary(Diagnostics& diagnostics, std::string choiceFile = defaultChoiceFile(),
                         std::string ownFonts = defaultOwnFonts());
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The face at `pixelSize`, valid until the next call; null when there is no usable font
    // (told once).
    TTF_Font* font(int pixelSize, bool bold);

    // One line of text at `fontSize` canvas points; nothing when there is no font.
    std::optional<Size> measure(const std::string& text, double fontSize, bool bold);

    // The pixel size a canvas font size is opened at under `scale` pixels per point.
    static int pixelSize(double fontSize, double scale);
    static std::string defaultChoiceFile();
    static std::string defaultOwnFonts();

  private:
    struct Face {
        FontPtr font;
        int pixelSize = 0;
        bool tried = false;
    };
    bool ready();
    Face& open(bool bold);

    Diagnostics& diagnostics_;
    std::string choiceFile_;
    std::string ownFonts_;
    std::unique_ptr<SdlLibraries> libraries_;
    bool tried_ = false;
    std::optional<FontChoice> choice_;
    Face regular_;
    Face bold_;
    std::map<std::tuple<std::string, int, bool>, std::optional<Size>> measured_;
};

// Text sizes measured with the font that draws them, so the dump and the picture agree.
class TtfTextMetrics : public TextMetrics {
  public:
    explicit TtfTextMetrics(FontLibrary& fonts) : fonts_(fonts) {}
    Size measure(const std::string& text, double fontSize, bool bold) override;

  private:
    FontLibrary& fonts_;
    EstimatedTextMetrics estimate_;
};

}  // namespace lv
