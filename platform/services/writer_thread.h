#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/services/write_queue.h"

namespace lv {

// The write queue of a backend with an event loop: one thread that runs the writes, and `post`
// that hands each result to the event thread (Engine::post). Ending it waits for every write
// handed in: a write the child has made is never dropped on the way out.
class WriterThread : public WriteQueue {
  public:
    using Post = std::function<void(std::function<void()>)>;
    explicit WriterThread(Post post);
    ~WriterThread() override;
    WriterThread(const WriterThread&) = delete;
    WriterThread& operator=(const WriterThread&) = delete;

    void push(std::function<void()> write, std::function<void()> done) override;
    void waitIdle() override;

  private:
    void run();

    Post post_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace lv
