#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace lv {

// One worker thread that runs jobs in the order they were pushed. Destroying the queue sets
// `stopping`, which every job watches so that it can give up early, and joins the thread;
// jobs still waiting are dropped.
class WorkQueue {
  public:
    using Job = std::function<void(const std::atomic<bool>& stopping)>;

    WorkQueue();
    ~WorkQueue();
    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    void push(Job job);

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace lv
