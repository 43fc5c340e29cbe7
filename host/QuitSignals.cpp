#include "host/QuitSignals.hpp"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>

namespace host {
namespace {

std::atomic<bool> signalled{false};

extern "C" void noteQuitSignal(int) { signalled.store(true); }

}  // namespace

void catchQuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    signalled.store(false);
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool quitSignalled() { return signalled.load(); }

}  // namespace host
