#include "platform/sdl/window/quit_signals.h"

#include <SDL.h>

namespace lv {

namespace {

sigset_t quitSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    return set;
}

}  // namespace

QuitSignals::QuitSignals() : signals_(quitSignalSet()) {
    if (pthread_sigmask(SIG_BLOCK, &signals_, &before_) != 0) return;
    // The waiter inherits the blocked set, as every thread started from here on does.
    started_ = pthread_create(&waiter_, nullptr, &QuitSignals::wait, this) == 0;
    // Without the waiter, SDL's handler is left to take them, as before.
    if (!started_) pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

QuitSignals::~QuitSignals() {
    if (!started_) return;
    ending_ = true;
    pthread_kill(waiter_, SIGTERM);
    pthread_join(waiter_, nullptr);
    // A signal that came meanwhile goes to SDL's handler now: the app is ending anyway.
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

void* QuitSignals::wait(void* self) {
    auto* quit = static_cast<QuitSignals*>(self);
    for (;;) {
        int signal = 0;
        if (sigwait(&quit->signals_, &signal) != 0 || quit->ending_) return nullptr;
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }
}

QuitSignalsUnblocked::QuitSignalsUnblocked() {
    const sigset_t set = quitSignalSet();
    pthread_sigmask(SIG_UNBLOCK, &set, &before_);
}

QuitSignalsUnblocked::~QuitSignalsUnblocked() {
    pthread_sigmask(SIG_SETMASK, &before_, nullptr);
}

}  // namespace lv
