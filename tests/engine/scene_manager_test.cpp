/*
 * Drives an engine's scene manager through scene changes and checks which scenes are built, held,
 * shown again or destroyed. Every Probe writes its setup, creation, timer and destruction into one
 * shared Log, so the tests mostly compare lines of that log. The fixture registers factories for
 * a, b and c, and a Probe is built only when a change or rebuild needs it. The clock moves only
 * when a test calls advanceTo, which also runs the timers that have come due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/display.h"
#include "platform/engine/engine.h"

namespace lv {
namespace {

// A scene that counts its creations and keeps a timer running 1 s after creation.
struct Log {
    std::vector<std::string> lines;
};

// Keeps references to the log and the engine, so both must outlive it; the destructor still writes
// to the log.
class Probe : public Scene {
  public:
    Probe(std::string name, Log& log, Engine& engine)
        : name_(std::move(name)), log_(log), engine_(engine) {
        log_.lines.push_back("setup " + name_);
    }
    ~Probe() override { log_.lines.push_back("gone " + name_); }
    void create(const SceneParams& params) override {
        // With {"p", "x"} this logs "create a x"; without p it logs just "create a".
        log_.lines.push_back("create " + name_ + (params.count("p") ? " " + params.at("p") : ""));
        label = addText(view(), name_, {0, 0}, {});
        // The callback captures this, so it is tied to lifetime(): once the scene is discarded the
        // timer must not run. A scene that is merely held still gets its timer.
        engine_.timeline().after(
            1000, [this] { log_.lines.push_back("timer " + name_); }, lifetime());
    }
    // Public so that a test can mark a scene's content and later see whether it was rebuilt.
    std::shared_ptr<TextNode> label;

  private:
    std::string name_;
    Log& log_;
    Engine& engine_;
};

class SceneManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* name : {"a", "b", "c"}) {
            // The copied name points at a string literal, so it stays valid for factories that run
            // long after this loop.
            engine.scenes().add(
                name, [this, name] { return std::make_unique<Probe>(name, log, engine); });
        }
    }
    SceneManager& scenes() { return engine.scenes(); }
    // Declared before the engine so that it is destroyed after it: probes that go down with the
    // engine still log their "gone" line.
    Log log;
    Engine engine;
};

TEST_F(SceneManagerTest, GoToCreatesWithinTheCall) {
    scenes().goTo("a", Transition::none(), {{"p", "x"}});
    EXPECT_EQ(log.lines, (std::vector<std::string>{"setup a", "create a x"}));
    EXPECT_EQ(scenes().currentName(), "a");
}

TEST_F(SceneManagerTest, GoToTheCurrentSceneChangesNothingAlsoWithAFade) {
    scenes().goTo("a");
    auto* before = scenes().current();
    static_cast<Probe*>(before)->label->text = "changed";
    scenes().goTo("a", Transition::fade(500), {{"p", "y"}});
    EXPECT_EQ(scenes().current(), before);
    EXPECT_EQ(static_cast<Probe*>(before)->label->text, "changed");
    EXPECT_FALSE(scenes().fading());
    // Just "setup a" and "create a" from the first call: the second neither built nor destroyed
    // anything.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(SceneManagerTest, RemoveAllKeepsTheCurrentScene) {
    scenes().goTo("a");
    scenes().goTo("b", Transition::fade(500));
    EXPECT_EQ(scenes().heldNames(), (std::vector<std::string>{"a"}));
    scenes().removeAll();
    // The clock stays at 0; this step allows the discarded scene to be destroyed after removeAll
    // has returned instead of inside it.
    engine.advanceTo(0);
    EXPECT_EQ(scenes().heldNames(), std::vector<std::string>{});
    EXPECT_EQ(scenes().currentName(), "b");
    EXPECT_EQ(log.lines.back(), "gone a");
}

TEST_F(SceneManagerTest, HeldScenesTimersRunDiscardedScenesTimersDoNot) {
    scenes().goTo("a");
    engine.advanceTo(500);
    scenes().goTo("b");  // a is held: its timer at 1000 still runs
    engine.advanceTo(1000);
    EXPECT_EQ(log.lines.back(), "timer a");
    scenes().goTo("c");  // b held; its timer falls due at 1500
    scenes().removeOne("b");
    // Runs past both remaining due times: b was created at 500 (due 1500) and c at 1000 (due
    // 2000), so only the discarded b stays silent.
    engine.advanceTo(3000);
    for (const auto& line : log.lines) EXPECT_NE(line, "timer b");
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "timer c"), log.lines.end());
}

TEST_F(SceneManagerTest, SceneMayDiscardItselfFromItsOwnCallback) {
    scenes().goTo("a");
    scenes().goTo("b");
    engine.timeline().after(10, [this] {
        // After this call a and b are both held; removeOne then takes b and removeAll takes a, all
        // while the timeline is still inside this callback.
        scenes().goTo("c");
        scenes().removeOne("b");  // b is still running this callback's caller chain
        scenes().removeAll();
    });
    engine.advanceTo(20);
    EXPECT_EQ(scenes().currentName(), "c");
    EXPECT_TRUE(scenes().heldNames().empty());
}

TEST_F(SceneManagerTest, HeldTargetIsShownAgainNotRebuilt) {
    scenes().goTo("a");
    scenes().goTo("b");
    const auto creations = log.lines.size();
    scenes().goTo("a", Transition::fade(500));
    EXPECT_EQ(log.lines.size(), creations);
    EXPECT_EQ(scenes().currentName(), "a");
    EXPECT_TRUE(scenes().fading());
    ASSERT_NE(scenes().fade().from, nullptr);  // b fades out while a fades in
}

TEST_F(SceneManagerTest, UnknownSceneIsReportedAndIgnored) {
    std::string said;
    scenes().onDiagnostic = [&](const std::string& line) { said = line; };
    scenes().goTo("a");
    scenes().goTo("nowhere");
    EXPECT_EQ(scenes().currentName(), "a");
    EXPECT_NE(said.find("nowhere"), std::string::npos);
}

TEST_F(SceneManagerTest, RebuildCurrentBuildsItAfreshAndTheOldCopyGoesQuiet) {
    std::vector<std::string> created;
    scenes().onSceneCreated = [&](const std::string& name) { created.push_back(name); };
    scenes().goTo("a");
    scenes().goTo("b", Transition::fade(500));  // a held
    auto* old = scenes().current();
    // 400 is inside the 500 ms fade, so the rebuild below also has to end a running fade.
    engine.advanceTo(400);
    log.lines.clear();
    // Delay 0 makes the rebuild run from within advanceTo, although the clock does not move on
    // from 400.
    engine.timeline().after(0, [this] { scenes().rebuildCurrent({{"p", "again"}}); });
    engine.advanceTo(400);
    // The new copy is set up and created before the old one is destroyed.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"setup b", "create b again", "gone b"}));
    EXPECT_NE(scenes().current(), old);
    EXPECT_EQ(scenes().currentName(), "b");
    EXPECT_EQ(scenes().heldNames(), std::vector<std::string>{"a"});
    EXPECT_FALSE(scenes().fading());
    // A rebuild reports a creation too, hence b twice.
    EXPECT_EQ(created, (std::vector<std::string>{"a", "b", "b"}));
    // The old copy's timer (due at 1000) stays quiet; the new one's comes at 1400.
    engine.advanceTo(2000);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "timer b"), 1);
}

}  // namespace
}  // namespace lv
