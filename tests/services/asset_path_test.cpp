#include "platform/services/asset_path.h"

#include <gtest/gtest.h>

namespace lv {
namespace {

using namespace std::string_literals;

// Whatever a data file writes, the file it leads to lies under the asset root.
TEST(AssetPath, OnlyPathsThatStayUnderTheRootBecomeFiles) {
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"Menu/x.png", "/assets/Menu/x.png"},
        {"Living Hall/ Salt & Pepper -en.mp3", "/assets/Living Hall/ Salt & Pepper -en.mp3"},
        {"quiz/./pic.png", "/assets/quiz/./pic.png"},
        {"Garden/..grass..png", "/assets/Garden/..grass..png"},  // dots inside a name are fine
        {"Bedroom/...", "/assets/Bedroom/..."},
        {"Bedroom//bed.png", "/assets/Bedroom//bed.png"},
        {"", "/assets/"},  // a missing field: nothing to find, but nothing outside either
        {"../../etc/hostname", std::nullopt},
        {"Living Hall/../../etc/hostname", std::nullopt},
        {"quiz/../quiz/pic.png", std::nullopt},  // out and back in is still refused
        {"Garden/..", std::nullopt},
        {"..", std::nullopt},
        {"/etc/hostname", std::nullopt},
        {"\\etc\\hostname", std::nullopt},
        {"Kitchen\\..\\..\\secret.png", std::nullopt},
        {"Kitchen/pot.png\0/../../x"s, std::nullopt},
    };
    for (const auto& [path, file] : cases) {
        EXPECT_EQ(assetFile("/assets", path), file) << path;
        EXPECT_EQ(staysInAssets(path), file.has_value()) << path;
    }
}

}  // namespace
}  // namespace lv
