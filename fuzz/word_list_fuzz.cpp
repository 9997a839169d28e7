// The word list reader, through the room that reads it: an input is written as the data.xml of
// one room (chosen by the input's length, so that every room gets its share), and the room is
// entered, its objects tapped and its language cycled, the way a child would go through it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_app.h"
#include "fuzz/scratch.h"
#include "platform/services/xml.h"
#include "scenes/common/app_context.h"
#include "scenes/common/language.h"
#include "scenes/common/scene_names.h"
#include "scenes/rooms/word_list.h"

namespace {

struct Setup {
    lv::fuzz::Scratch scratch{"word-list"};
    lv::fuzz::AssetOverlay assets{LUMAVOC_FUZZ_ASSETS, scratch.file("assets")};
};

// The reader on its own: every field a room could ask for, at every position.
void readDirectly(std::string_view text) {
    const auto root = lv::parseXml(std::string(text));
    if (!root) return;
    const lv::WordList list = lv::WordList::read(*root);
    for (std::size_t k = 0; k <= lv::WordList::kItems + 1; ++k) {
        const lv::WordItem* item = list.item(k);
        (void)lv::iconAsset("Kitchen", item);
        (void)lv::overlayAsset("Kitchen", item);
        // Every field, also those no language reads, stands in for a language's word.
        for (int field = 0; field <= 8; ++field) {
            const lv::Language language{.code = "xx", .name = "", .wordField = field};
            (void)lv::soundAsset("Kitchen", item, language);
        }
        if (item) (void)item->overlayCentre();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    readDirectly(text);

    const std::string room = lv::scene::kRooms[size % lv::scene::kRooms.size()];
    setup.assets.replace(room + "/data.xml", text);
    lv::fuzz::FuzzApp app({.assets = setup.assets.root(),
                           .dataDir = setup.scratch.file("data"),
                           .tempDir = setup.scratch.file("temp")});
    app.context().standardSceneChange(room);
    app.run("wait 3000");
    for (int p = 1; p <= 6; ++p) app.run("tap-on objectButton" + std::to_string(p));
    app.run("wait 2500");
    app.run("dump");
    for (int change = 0; change < 3; ++change) {
        app.run("tap-on languageButton");
        app.run("tap-on objectButton2");
    }
    app.run("wait 7000");
    app.run("dump");
    return 0;
}
