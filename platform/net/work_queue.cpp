/*
 * Runs pushed jobs one after another on a single thread, which sleeps until a job or the end
 * arrives.
 */
#include "platform/net/work_queue.h"

namespace lv {

WorkQueue::WorkQueue() : thread_([this] { run(); }) {}

WorkQueue::~WorkQueue() {
    {
        // Held while the flag is set, so the worker cannot miss the wake between its check and its
        // wait.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WorkQueue::push(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void WorkQueue::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Run without the lock, so that push() and the destructor are not held up by a long job.
        job(stopping_);
    }
}

}  // namespace lv
