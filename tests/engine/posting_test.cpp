// Work handed to the event thread from other threads, and the wake-up that tells a sleeping
// backend about it.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"

namespace lv {
namespace {

TEST(Posting, WorkPostedFromManyThreadsRunsOnceEachInOrderPerThread) {
    Engine engine;
    constexpr int kThreads = 4;
    constexpr int kEach = 500;
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) engine.post([&seen, t, i] { seen[t].push_back(i); });
        });
    }
    for (auto& p : posters) p.join();
    engine.runPosted();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(seen[t][i], i);
    }
    EXPECT_FALSE(engine.hasPosted());
}

// A backend clears its wake as it goes, while workers may still be posting; the wake may
// reach into the backend, so it must not run once the backend has cleared it.
TEST(Posting, AClearedWakeIsNeverCalledAgainWhileOthersPost) {
    Engine engine;
    std::atomic<bool> cleared{false};
    std::atomic<int> wakes{0};
    std::atomic<int> late{0};
    engine.setWake([&] {
        ++wakes;
        if (cleared) ++late;
    });
    std::atomic<bool> stop{false};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            while (!stop) engine.post([] {});
        });
    }
    while (wakes < 200) std::this_thread::yield();
    engine.setWake(nullptr);
    cleared = true;
    const int before = wakes;
    for (int i = 0; i < 200; ++i) std::this_thread::yield();
    stop = true;
    for (auto& p : posters) p.join();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(wakes, before);
    engine.runPosted();
}

}  // namespace
}  // namespace lv
