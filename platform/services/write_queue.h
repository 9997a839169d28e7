#pragma once

#include <functional>

namespace lv {

// Where the app's file writes run when the backend keeps them off the event thread: one after
// the other, in the order they were handed in, each followed by its result on the event thread.
class WriteQueue {
  public:
    virtual ~WriteQueue() = default;
    // Runs `write` after every write handed in before it, then `done` on the event thread.
    virtual void push(std::function<void()> write, std::function<void()> done) = 0;
    // Returns once every write handed in so far has run; their `done` may still be on its way.
    virtual void waitIdle() = 0;
};

}  // namespace lv
