#include "platform/common/font_locator.h"

#include <filesystem>

#include "platform/common/bundled_font.h"

namespace lv {

namespace {

#ifndef LUMAVOC_FONT_DIR
#define LUMAVOC_FONT_DIR "/fonts"
#endif

bool exists(const std::string& file) {
    std::error_code ec;
    return std::filesystem::is_regular_file(file, ec);
}

}  // namespace

// No fontconfig here. The script driver under node reads the real file system and takes the
// face the desktop build finds through fontconfig: the system's Noto Sans CJK collection,
// face 2 (simplified Chinese). The page's module has no such file; it carries the app's own
// subset of the same face in its font folder.
std::optional<FontChoice> locateAppFont(std::string& why) {
    const FontFace system{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2};
    if (exists(system.file)) {
        const FontFace bold{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 2};
        return FontChoice{system, exists(bold.file) ? bold : system};
    }
    const std::string dir = LUMAVOC_FONT_DIR;
    if (auto subset = bundledAppFont(dir)) return subset;
    why = dir + "/lumavoc-regular.otf is missing and no system font covers both Latin and Chinese";
    return std::nullopt;
}

}  // namespace lv
