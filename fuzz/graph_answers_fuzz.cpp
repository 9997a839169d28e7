// The graph service's answers as the share flow reads them. An input holds up to three
// answers, split at form feeds: the profile for a first sign-in from the quiz result's
// pop-up, the profile for a second one, and the answer to the feed post. The first picture
// download succeeds and the second fails, so both ends of the picture step run.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_app.h"
#include "fuzz/scratch.h"
#include "scenes/common/app_context.h"
#include "scenes/common/scene_names.h"
#include "scenes/share/profile_picture.h"

namespace {

struct Setup {
    lv::fuzz::Scratch scratch{"graph-answers"};
};

std::vector<std::string> answers(std::string_view input) {
    std::vector<std::string> parts;
    while (parts.size() < 2) {
        const auto cut = input.find('\f');
        if (cut == std::string_view::npos) break;
        parts.emplace_back(input.substr(0, cut));
        input.remove_prefix(cut + 1);
    }
    parts.emplace_back(input);
    parts.resize(3);
    return parts;
}

void readDirectly(const std::string& answer) {
    lv::UserData profile;
    if (lv::readProfileResponse(answer, profile)) (void)lv::profilePictureFileName(profile);
}

void signInFromThePopup(lv::fuzz::FuzzApp& app, const std::string& profile, const char* download) {
    app.run("tap-on Share to Facebook");
    app.run("fb-login");
    app.run("wait 200");
    app.run("fb-respond " + profile);
    app.run(download);
    app.run("wait 600");
    app.run("dump");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Setup setup;
    const auto parts = answers({reinterpret_cast<const char*>(data), size});
    for (const auto& part : parts) readDirectly(part);

    lv::fuzz::FuzzApp app({.assets = LUMAVOC_FUZZ_ASSETS,
                           .dataDir = setup.scratch.file("data"),
                           .tempDir = setup.scratch.file("temp")});
    app.context().session.quizNumber = 1;
    app.context().standardSceneChange(lv::scene::kQuizResult);
    app.run("wait 3000");
    signInFromThePopup(app, parts[0], "download-ok");

    // Back to the result's pop-up, held behind the share status screen, for a second sign-in.
    app.context().engine.scenes().goTo(lv::scene::kQuizResult);
    app.run("wait 600");
    signInFromThePopup(app, parts[1], "download-fail");

    app.context().goToShareScreen("I have Completed the quiz");
    app.run("wait 600");
    app.run("tap-on Post");
    app.run("fb-login");
    app.run("fb-respond " + parts[2]);
    app.run("wait 600");
    app.run("dump");
    return 0;
}
