// The settings file, read and then used: the app starts on it and goes where its values are
// put to work (the other apps' page, the banner's publisher, the feed post's fields).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_app.h"
#include "fuzz/scratch.h"
#include "platform/services/console.h"
#include "platform/services/settings.h"

namespace {

struct Setup {
    lv::fuzz::Scratch scratch{"settings"};
};

class Quiet : public lv::Console {
  public:
    void print(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    Quiet quiet;
    (void)lv::Settings::parse(text, &quiet, "settings");

    const std::string file = setup.scratch.file("settings.json");
    if (!lv::fuzz::writeFile(file, text)) return 0;
    for (const char* platform : {"iPhone OS", "Android"}) {
        lv::fuzz::FuzzApp app({.assets = LUMAVOC_FUZZ_ASSETS,
                               .dataDir = setup.scratch.file("data"),
                               .tempDir = setup.scratch.file("temp"),
                               .platform = platform,
                               .settings = file});
        for (const char* line :
             {"wait 600", "tap-on infoButton", "wait 600", "tap-on otherButton", "dump",
              "tap-on closeButton", "wait 600", "tap-on Living Room", "wait 3000", "dump",
              "tap-on menuButton", "wait 600", "tap-on facebookButton", "wait 600", "tap-on Post",
              "fb-login", "dump"}) {
            app.run(line);
        }
    }
    return 0;
}
