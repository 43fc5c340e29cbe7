/*
 * Turns SIGTERM and SIGINT into a flag that the run can poll, and puts the earlier handlers back
 * at the end.
 */
#include "host/QuitSignals.hpp"

#include <SDL2/SDL.h>

#include <atomic>

namespace host {
namespace {

// Shared by the whole process, since a signal handler receives no object to write to.
std::atomic<bool> signalled{false};

extern "C" void noteQuitSignal(int) { signalled.store(true); }

}  // namespace

QuitSignals::QuitSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A signal left over from an earlier run must not end this one.
    signalled.store(false);
    struct sigaction action {};
    action.sa_handler = noteQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, &previousTerm_);
    sigaction(SIGINT, &action, &previousInt_);
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerm_, nullptr);
    sigaction(SIGINT, &previousInt_, nullptr);
}

bool QuitSignals::arrived() const { return signalled.load(); }

}  // namespace host
