/*
 * Presses the menu's facebookButton, solves the gate and checks the text that reaches the share
 * screen. The harness registers the real menu scene next to a recording scene under the name
 * "mainScreen". That scene appends its sharingText to a list the harness owns each time it is
 * created, so the list's length counts the builds and its last entry is the newest text.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/headless_app.h"
#include "scenes/common/app_context.h"
#include "scenes/languages/shipped_languages.h"
#include "scenes/menu/menu_scene.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// A share screen that only remembers the text it was built with.
class RecordingShareScreen : public Scene {
  public:
    explicit RecordingShareScreen(std::vector<std::string>& texts) : texts_(texts) {}
    void create(const SceneParams& params) override {
        auto it = params.find("sharingText");
        // The marker keeps a build without the parameter in the count and tells it apart from one
        // given an empty text.
        texts_.push_back(it == params.end() ? "(none)" : it->second);
    }

  private:
    std::vector<std::string>& texts_;
};

// The menu alone with a recording share screen, on the headless backend.
struct ShareHarness {
    ShareHarness() : app(options(), out) {
        app.start([this](Services& services) {
            ctx = std::make_unique<AppContext>(services, memory, shippedLanguages());
            auto& scenes = services.engine.scenes();
            scenes.add("menu", [this] { return makeMenuScene(*ctx); });
            scenes.add("mainScreen",
                       [this] { return std::make_unique<RecordingShareScreen>(texts); });
            scenes.goTo("menu");
            return std::shared_ptr<void>();
        });
    }
    Options options() {
        Options o;
        o.platform = "iPhone OS";
        o.dataDir = data.path();
        o.tempDir = temp.path();
        return o;
    }
    void run(const std::string& line) { ASSERT_TRUE(app.run(line)) << line; }

    TempDir data;
    TempDir temp;
    std::ostringstream out;
    ProgressMemory memory;
    std::unique_ptr<AppContext> ctx;
    std::vector<std::string> texts;
    // Declared last because options() reads both folders' paths while this is built. It is also
    // destroyed first, before the context and texts that its scene factories reach through `this`.
    HeadlessApp app;
};

TEST(MenuShareButton, BuildsTheShareScreenAfreshWithTheMenuText) {
    ShareHarness h;
    h.run("tap-on facebookButton");
    h.run("gate-solve");
    const std::vector<std::string> once = {"I like this application, check this out! "};
    EXPECT_EQ(h.texts, once);
    auto& scenes = h.app.engine().scenes();
    EXPECT_EQ(scenes.currentName(), "mainScreen");
    EXPECT_EQ(scenes.heldNames(), std::vector<std::string>{"menu"});

    // Back to the menu: the share screen is now held, as after a visit from elsewhere.
    h.ctx->standardSceneChange("menu");
    // The second press only proves something if the share screen is held now: showing the held
    // scene again without create() would leave one text in the list, not two.
    ASSERT_EQ(scenes.heldNames(), std::vector<std::string>{"mainScreen"});
    h.run("tap-on facebookButton");
    h.run("gate-solve");
    EXPECT_EQ(h.texts.size(), 2u);
    EXPECT_EQ(h.texts.back(), once[0]);
    EXPECT_FALSE(h.app.hadError());
}

}  // namespace
}  // namespace lv::test
