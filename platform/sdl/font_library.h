#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/engine/geometry.h"
#include "platform/sdl/font_locator.h"
#include "platform/services/text_metrics.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace lv {

class Diagnostics;
class SdlLibraries;

// The app's one font, opened at each pixel size that is asked for. SDL_ttf and fontconfig are
// brought up on first use, so a run that draws no text never touches them.
class FontLibrary {
  public:
    explicit FontLibrary(Diagnostics& diagnostics);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Null when there is no usable font (told once).
    TTF_Font* font(int pixelSize, bool bold);

    // One line of text at `fontSize` canvas points; nothing when there is no font.
    std::optional<Size> measure(const std::string& text, double fontSize, bool bold);

    // The pixel size a canvas font size is opened at under `scale` pixels per point.
    static int pixelSize(double fontSize, double scale);

  private:
    bool ready();

    Diagnostics& diagnostics_;
    std::unique_ptr<SdlLibraries> libraries_;
    bool tried_ = false;
    std::optional<FontChoice> choice_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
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
