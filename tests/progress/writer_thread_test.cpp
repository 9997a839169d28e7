// The writer thread of the desktop build: writes run on it in order, their results come back
// through the event thread's post, and ending it waits for every write handed in.
#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/services/writer_thread.h"
#include "progress/progress_store.h"
#include "scenes/common/app_context.h"
#include "tests/menu/menu_support.h"
#include "tests/progress/progress_db.h"
#include "tests/support/console_lines.h"
#include "tests/support/test_app.h"

namespace lv::test {
namespace {

TEST(WriterThread, WritesRunInOrderOffTheCallerAndTheirResultsComeBackThroughPost) {
    Engine engine;
    const auto caller = std::this_thread::get_id();
    std::vector<int> written;  // touched by the writer only
    std::vector<int> done;     // by the event thread only
    bool offCaller = true;
    {
        WriterThread writer([&engine](std::function<void()> fn) { engine.post(std::move(fn)); });
        for (int i = 0; i < 200; ++i) {
            writer.push(
                [&, i] {
                    offCaller = offCaller && std::this_thread::get_id() != caller;
                    written.push_back(i);
                },
                [&done, i] { done.push_back(i); });
        }
        writer.waitIdle();
        EXPECT_EQ(written.size(), 200u);
        engine.runPosted();
    }
    EXPECT_TRUE(offCaller);
    ASSERT_EQ(done.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(done[i], i);
}

TEST(WriterThread, EndingItWaitsForEveryWriteHandedIn) {
    std::promise<void> gate;
    std::shared_future<void> open = gate.get_future().share();
    int written = 0;
    {
        WriterThread writer([](std::function<void()>) {});
        writer.push([open] { open.wait(); }, nullptr);
        for (int i = 0; i < 50; ++i) writer.push([&written] { ++written; }, nullptr);
        gate.set_value();
    }
    EXPECT_EQ(written, 50);
}

// The whole road on a real thread: a scene's writes, the scene gone, the next scene opened
// while they may still run, and the run ended with writes on their way.
TEST(WriterThread, ProgressWrittenOnItIsAllOnDiskWhenTheRunEnds) {
    TempDir dir;
    ConsoleLines console;
    Engine engine;
    {
        ProgressMemory memory;
        WriterThread writer([&engine](std::function<void()> fn) { engine.post(std::move(fn)); });
        memory.writeOn(&writer);
        {
            auto menu = ProgressStore::open(dir.path(), console, memory);
            menu->createTables();
            if (!menu->hasRow("menu")) menu->seed();
        }
        for (int visit = 0; visit < 20; ++visit) {
            auto room = ProgressStore::open(dir.path(), console, memory);
            room->writeLanguage(3 + visit % 3);
            if (visit % 2) engine.runPosted();
            EXPECT_EQ(room->readValue("languageValue"), 3 + visit % 3);
        }
        auto last = ProgressStore::open(dir.path(), console, memory);
        last->markFinished("Garden");
        EXPECT_TRUE(roomFinished(*last, "Garden", console));
    }
    engine.runPosted();
    auto rows = sceneRows(dir.path() + "/data.db");
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[5], (SceneRow{6, "Garden", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "4", "integer"}));
    EXPECT_TRUE(console.lines.empty());
}

// The results a writer posts, kept until the test runs them on its own thread.
class PostedResults {
  public:
    void add(std::function<void()> fn) {
        std::lock_guard lock(mutex_);
        results_.push_back(std::move(fn));
    }
    void run() {
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex_);
            ready.swap(results_);
        }
        for (auto& fn : ready) fn();
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> results_;
};

// The app itself on the writer: the menu built straight after the room's last write shows the
// room finished, and the write of the very last tap is on disk once the writer has ended.
TEST(WriterThread, TheAppOnItUnlocksTheNextRoomAndEndsWithEveryWriteOnDisk) {
    TempDir data;
    PostedResults results;
    auto writer = std::make_unique<WriterThread>(
        [&results](std::function<void()> fn) { results.add(std::move(fn)); });
    {
        TestApp app({.dataDir = data.path()});
        app.context().progressMemory.writeOn(writer.get());
        app.tapOn("Living Room");
        app.advance(3000);
        for (const char* object : {"sofa", "cabinet", "curtain", "lamp", "television"}) {
            app.tapOn(std::string("Living Hall/icon_") + object + ".png");
            app.advance(100);
            results.run();
        }
        ASSERT_TRUE(app.printed("You have done this scene"));
        backToMenu(app);
        // The card just unlocked opens its lock as the menu's fade ends.
        app.advance(500);
        EXPECT_EQ((*app.find("bedroomButton"))["image"], "Menu/bedroom.png");
        app.tapOn("Bedroom");
        app.advance(600);
        app.tapOn("languageButton");  // and the run ends at once
        for (const auto& line : app.console()) {
            EXPECT_EQ(line.find("data.db"), std::string::npos) << line;
        }
    }
    writer.reset();
    auto rows = sceneRows(data.path() + "/data.db");
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "4", "integer"}));
    EXPECT_EQ(rows[7].name, "scenetutorial");
}

}  // namespace
}  // namespace lv::test
