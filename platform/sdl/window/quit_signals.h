#pragma once

#include <pthread.h>
#include <signal.h>

#include <atomic>

namespace lv {

// SIGTERM and SIGINT end the windowed app through its loop's own way out, whichever thread the
// system hands them to. SDL's own handler only notes the signal for the next time the loop
// looks at its events; when the signal goes to another thread (the decoders, the renderer's
// workers) while the loop sleeps until an event, the loop is never woken and the app stays
// up. Here every thread started after this is made blocks them, and one thread of its own
// waits for them and posts the quit event, which wakes the loop.
// Made once SDL's events are up, before any other thread is started; goes before SDL does.
class QuitSignals {
  public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

  private:
    static void* wait(void* self);

    sigset_t signals_;
    sigset_t before_;
    pthread_t waiter_{};
    bool started_ = false;
    std::atomic<bool> ending_{false};
};

// For as long as it lives, this thread takes the two signals again: a program started meanwhile
// (the browser that opens a link) inherits the thread's blocked set, and must not keep them
// blocked for good.
class QuitSignalsUnblocked {
  public:
    QuitSignalsUnblocked();
    ~QuitSignalsUnblocked();
    QuitSignalsUnblocked(const QuitSignalsUnblocked&) = delete;
    QuitSignalsUnblocked& operator=(const QuitSignalsUnblocked&) = delete;

  private:
    sigset_t before_;
};

}  // namespace lv
