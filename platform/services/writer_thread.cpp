#include "platform/services/writer_thread.h"

namespace lv {

WriterThread::WriterThread(Post post) : post_(std::move(post)), thread_([this] { run(); }) {}

WriterThread::~WriterThread() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void WriterThread::push(std::function<void()> write, std::function<void()> done) {
    {
        std::lock_guard lock(mutex_);
        jobs_.emplace_back(std::move(write), std::move(done));
    }
    wake_.notify_one();
}

void WriterThread::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void WriterThread::run() {
    for (;;) {
        std::pair<std::function<void()>, std::function<void()>> job;
        {
            std::unique_lock lock(mutex_);
            if (jobs_.empty()) {
                busy_ = false;
                idle_.notify_all();
            }
            // Stopping ends the thread only once the queue is empty.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        job.first();
        // What the write captured goes here, on this thread, before its result is handed on.
        job.first = nullptr;
        if (job.second) post_(std::move(job.second));
    }
}

}  // namespace lv
