#include "platform/common/font_locator.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace lv {

namespace {

// Characters that every face must hold: Latin letters, the Malay words' letters and the
// Chinese words' ideographs.
constexpr FcChar32 kMustCover[] = {'A', 'z', 0x4E2D, 0x6587, 0x5BA2, 0x5385};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};

bool covers(FcPattern* font) {
    FcCharSet* chars = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) != FcResultMatch) return false;
    for (FcChar32 c : kMustCover) {
        if (!FcCharSetHasChar(chars, c)) return false;
    }
    return true;
}

std::optional<FontFace> match(FcConfig* config, int weight) {
    // Noto Sans CJK is named first; the language and the character set let fontconfig find
    // another face that covers Chinese when it is not installed.
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>("Noto Sans CJK SC"));
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcCharSet* chars = FcCharSetCreate();
    for (FcChar32 c : kMustCover) FcCharSetAddChar(chars, c);
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, chars);
    FcCharSetDestroy(chars);
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    Pattern font(FcFontMatch(config, pattern.get(), &result));
    if (!font || !covers(font.get())) return std::nullopt;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(font.get(), FC_FILE, 0, &file) != FcResultMatch) return std::nullopt;
    FcPatternGetInteger(font.get(), FC_INDEX, 0, &index);
    return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontChoice> locateAppFont(std::string& why) {
    // A config of our own rather than the library's global one, released when done.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        why = "fontconfig could not load its configuration";
        return std::nullopt;
    }
    auto regular = match(config.get(), FC_WEIGHT_REGULAR);
    if (!regular) {
        why = "no installed font covers both Latin and Chinese (install fonts-noto-cjk)";
        return std::nullopt;
    }
    auto bold = match(config.get(), FC_WEIGHT_BOLD);
    return FontChoice{*regular, bold.value_or(*regular)};
}

}  // namespace lv
