// Progress written on a writer instead of the event thread: every read sees a change at once,
// the file gets the changes in the order they were made, each exactly once, and what the file
// does not take is kept and said as when the writes ran in place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <deque>
#include <functional>
#include <memory>

#include "platform/services/write_queue.h"
#include "tests/progress/progress_db.h"
#include "tests/progress/store_fixture.h"

namespace lv::test {
namespace {

using ::testing::HasSubstr;

constexpr const char* kKept = "progress is kept in memory";
constexpr const char* kWritten = "data.db: the progress kept in memory is written to the file now";

// A writer that runs its writes, and hands their results back, only when the test says so.
class HeldWrites : public WriteQueue {
  public:
    void push(std::function<void()> write, std::function<void()> done) override {
        jobs_.push_back({std::move(write), std::move(done)});
    }
    // Like a writer thread, the writes handed in all run before this returns.
    void waitIdle() override { runWrites(); }

    void runWrites() {
        for (auto& job : jobs_) {
            if (job.write) std::exchange(job.write, nullptr)();
        }
    }
    // The results of the writes that have run, as the event thread would run them.
    void deliver() {
        while (!jobs_.empty() && !jobs_.front().write) {
            auto done = std::move(jobs_.front().done);
            jobs_.pop_front();
            done();
        }
    }
    void finishAll() {
        runWrites();
        deliver();
    }
    std::size_t waiting() const { return jobs_.size(); }

  private:
    struct Job {
        std::function<void()> write;
        std::function<void()> done;
    };
    std::deque<Job> jobs_;
};

// Holds the write lock of a database until released: readers go on, writers get "busy".
class WriteLock {
  public:
    explicit WriteLock(const std::string& path) {
        sqlite3_open(path.c_str(), &db_);
        EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~WriteLock() { release(); }
    void release() {
        sqlite3_close(db_);  // rolls back
        db_ = nullptr;
    }

  private:
    sqlite3* db_ = nullptr;
};

class BackgroundWrites : public ProgressStoreTest {
  protected:
    BackgroundWrites() { memory.writeOn(&writes); }
    // A store as the menu leaves it, everything on disk and back.
    std::unique_ptr<ProgressStore> seeded() {
        auto store = open();
        store->seed();
        writes.finishAll();
        return store;
    }
    HeldWrites writes;
};

TEST_F(BackgroundWrites, ReadsSeeEveryChangeAtOnceAndTheFileGetsThemInOrder) {
    auto store = open();
    writes.finishAll();  // the tables
    store->seed();
    store->markFinished("Living Hall");
    store->writeLanguage(4);
    store->writeLanguage(5);
    store->insertTutorialMarker();
    EXPECT_TRUE(store->hasRow("menu"));
    EXPECT_TRUE(roomFinished(*store, "Living Hall", console));
    EXPECT_EQ(store->readValue("languageValue"), 5);
    EXPECT_TRUE(store->hasRow("scenetutorial"));
    EXPECT_TRUE(sceneRows(db()).empty()) << "nothing has been written yet";

    writes.runWrites();
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 8u) << "each change once";
    EXPECT_EQ(rows[0], (SceneRow{1, "menu", "1", "text"}));
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "5", "integer"}));
    EXPECT_EQ(rows[7], (SceneRow{8, "scenetutorial", "1", "text"}));

    // Until the results are back, reads still come from the run's memory; then from the file
    // again, where a change made by another program shows.
    execSql(db(), "UPDATE sceneData SET value=3 WHERE sceneName='languageValue'");
    EXPECT_EQ(store->readValue("languageValue"), 5);
    writes.deliver();
    EXPECT_EQ(store->readValue("languageValue"), 3);
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(BackgroundWrites, ASceneOpenedWhileWritesRunWaitsForThemAndReadsTheFile) {
    auto room = seeded();
    room->markFinished("Living Hall");
    room->writeLanguage(4);
    room.reset();  // the scene goes before its writes have run: they still reach the file
    ASSERT_EQ(writes.waiting(), 2u);

    auto menu = open();
    EXPECT_FALSE(menu->inMemory());
    EXPECT_TRUE(roomFinished(*menu, "Living Hall", console));
    EXPECT_EQ(menu->readValue("languageValue"), 4);
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    writes.finishAll();
    EXPECT_TRUE(roomFinished(*menu, "Living Hall", console));
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(BackgroundWrites, WhatTheFileDoesNotTakeIsSaidOnceWhenBackAndWrittenWithTheNextChange) {
    auto store = seeded();
    auto lock = std::make_unique<WriteLock>(db());
    store->markFinished("Living Hall");
    store->writeLanguage(5);
    writes.runWrites();
    EXPECT_TRUE(console.lines.empty()) << "said on the event thread, when the result is back";
    writes.deliver();
    ASSERT_EQ(console.lines.size(), 1u) << "one line, however many writes wait";
    EXPECT_THAT(console.lines[0], HasSubstr("marking a room finished failed"));
    EXPECT_THAT(console.lines[0], HasSubstr(kKept));
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    // Every connection shows what waits, also one opened after the results came back.
    EXPECT_TRUE(roomFinished(*open(), "Living Hall", console));
    EXPECT_EQ(open()->readValue("languageValue"), 5);

    lock.reset();
    store->markFinished("Bedroom");
    writes.finishAll();
    EXPECT_EQ(linesAbout(kKept), 1);
    EXPECT_EQ(linesAbout(kWritten), 1);
    auto rows = sceneRows(db());
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[2], (SceneRow{3, "Bedroom", "6", "integer"}));
    EXPECT_EQ(rows[4], (SceneRow{5, "Living Hall", "6", "integer"}));
    EXPECT_EQ(rows[6], (SceneRow{7, "languageValue", "5", "integer"}));
}

TEST_F(BackgroundWrites, AResetOnItsWayLeavesAFreshInstallAndTheGrownUpsChoices) {
    auto store = seeded();
    store->markFinished("Living Hall");
    store->writeParentChoices({.music = false});
    store->resetProgress();
    EXPECT_FALSE(store->hasRow("menu"));
    store->seed();  // the menu rebuilt as on a first run
    EXPECT_FALSE(roomFinished(*store, "Living Hall", console));
    writes.finishAll();
    auto rows = sceneRows(db());
    EXPECT_EQ(rows, freshInstallRows()) << "numbered as a fresh install";
    EXPECT_EQ(open()->readParentChoices(), (ParentChoices{.music = false}));
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(BackgroundWrites, ARowTheDatabaseTurnsDownIsReportedAndTheOthersGoIn) {
    auto store = seeded();
    execSql(db(),
            "CREATE TRIGGER noTutorial BEFORE INSERT ON sceneData WHEN "
            "NEW.sceneName='scenetutorial' BEGIN SELECT RAISE(ABORT, 'no tutorial'); END");
    store->insertTutorialMarker();
    store->markFinished("Living Hall");
    EXPECT_FALSE(store->hasRow("scenetutorial")) << "the run's memory turns it down too";
    EXPECT_TRUE(roomFinished(*store, "Living Hall", console));
    writes.finishAll();
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_THAT(console.lines[0], HasSubstr("inserting the tutorial marker failed"));
    EXPECT_FALSE(open()->hasRow("scenetutorial"));
    EXPECT_TRUE(roomFinished(*open(), "Living Hall", console));
}

TEST_F(BackgroundWrites, ResultsThatComeBackAfterTheRunHasEndedAreDropped) {
    auto run = std::make_unique<ProgressMemory>();
    run->writeOn(&writes);
    {
        auto store = ProgressStore::open(dir.path(), console, *run);
        store->createTables();
        store->seed();
    }
    run.reset();
    writes.finishAll();
    EXPECT_EQ(sceneRows(db()), freshInstallRows());
    EXPECT_TRUE(console.lines.empty());
}

}  // namespace
}  // namespace lv::test
