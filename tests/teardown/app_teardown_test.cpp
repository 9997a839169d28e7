// The end of a run: the scenes go before the app whose context they hold, and nothing of the
// app is left in the engine, which outlives it.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/app.h"
#include "platform/headless/headless_services.h"
#include "platform/services/mt_random.h"
#include "scenes/common/scene_names.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

// A scene that reads the app's context when it is destroyed, as any scene may.
class ContextReader : public Scene {
  public:
    ContextReader(AppContext& ctx, std::vector<std::string>& log) : ctx_(ctx), log_(log) {}
    ~ContextReader() override {
        log_.push_back("gone, " + std::to_string(ctx_.session.answerResult.size()) + " answers");
    }
    void create(const SceneParams&) override {}

  private:
    AppContext& ctx_;
    std::vector<std::string>& log_;
};

// The app on recorded services, owned here so that the test decides when it goes.
class AppTeardown : public ::testing::Test {
  protected:
    AppTeardown() {
        app = std::make_unique<App>(services);
        app->start();
        app->context().engine.scenes().add(
            "reader", [this] { return std::make_unique<ContextReader>(app->context(), log); });
    }

    Engine engine;
    std::ostringstream out;
    Recorder rec{engine.timeline(), out};
    RecordedConsole console{rec};
    RecordedSound sound{rec};
    TempDir data;
    RecordedSystem system{rec, {"Linux", data.path(), data.path()}};
    RecordedAdBanner ads{rec};
    ScriptedFacebook facebook{rec};
    ScriptedDownloader downloader{rec, data.path()};
    MtRandom random;
    EstimatedTextMetrics text;
    Services services{engine,
                      sound,
                      system,
                      console,
                      facebook,
                      downloader,
                      ads,
                      random,
                      text,
                      Settings{},
                      LUMAVOC_SOURCE_DIR "/assets"};
    std::unique_ptr<App> app;
    std::vector<std::string> log;
};

TEST_F(AppTeardown, CurrentHeldAndDiscardedScenesGoWithTheApp) {
    auto& scenes = engine.scenes();
    // A reader discarded by the removal that a standard scene change makes, and binned until
    // its event is over; then a reader current, with a room and the menu held behind it.
    scenes.goTo("reader");
    scenes.goTo(scene::kLivingHall);
    app->context().standardSceneChange(scene::kMenu);
    scenes.goTo(scene::kLivingHall);
    scenes.goTo("reader");
    ASSERT_EQ(scenes.heldNames(), (std::vector<std::string>{scene::kLivingHall, scene::kMenu}));
    engine.advanceTo(100);
    ASSERT_EQ(log.size(), 1u) << "the discarded reader goes after its event";

    // What the last reader finds in the session shows that it went while the app was there.
    app->context().session.answerResult[1] = "Cat";
    app.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"gone, 0 answers", "gone, 1 answers"}));
    EXPECT_EQ(scenes.current(), nullptr);
    EXPECT_TRUE(scenes.heldNames().empty());
    // The factories held the context too.
    EXPECT_FALSE(scenes.knows(scene::kMenu));
    EXPECT_FALSE(scenes.knows("reader"));
    // The room's timers and tweens are still on the clock; they must find their scene gone.
    engine.advanceTo(60'000);
}

TEST_F(AppTeardown, AScheduledGoToAfterTheAppIsGoneChangesNothing) {
    // A posted completion that the backend runs late, as a network answer may be: a scene
    // built now would be given the context of an app that is gone.
    engine.post([&engine = engine] { engine.scenes().goTo(scene::kLivingHall); });
    app.reset();
    engine.runPosted();
    EXPECT_EQ(engine.scenes().current(), nullptr);
}

}  // namespace
}  // namespace lv::test
