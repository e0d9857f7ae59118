#include "engine/app/QuitSignals.h"

#include <SDL.h>
#include <pthread.h>

#include <atomic>
#include <csignal>

namespace {

constexpr int kEnding[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

volatile std::sig_atomic_t received = 0;
pthread_t worldThread;

/// Only sets the flag: nothing else is safe in a signal's handler.
void OnSignal(int signal) {
    // The world's thread may be waiting for input, which only a signal of its own cuts short.
    if (!pthread_equal(pthread_self(), worldThread)) {
        pthread_kill(worldThread, signal);
        return;
    }
    if (received) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    received = signal;
}

}  // namespace

void QuitSignals::Catch() {
    worldThread = pthread_self();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // they would only queue a quit that the frame might not read
    for (const int signal : kEnding) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN) continue;
        action.sa_handler = OnSignal;
        action.sa_flags = SA_RESTART;  // only the waits that look at the flag need to be cut short
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
}

bool QuitSignals::Received() { return received != 0; }
