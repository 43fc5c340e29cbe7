// SIGTERM and SIGINT end a run the way a closed window does: the frame in progress finishes,
// the store is written and the trace gets its exit line. The host catches them itself, in every
// mode, so a headless run without a window (where nothing reads SDL's events) stops as well.
#pragma once

#include <csignal>

namespace host {

// Catches the two signals for its lifetime (a run) and keeps SDL from replacing the handlers;
// made before SDL starts. The handlers the process had come back with its end, so a program
// that hosts a run (a test, a benchmark) can still be stopped once the run is over.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // Whether one of them has arrived since.
    bool arrived() const;

private:
    struct sigaction previousTerm_ {};
    struct sigaction previousInt_ {};
};

}  // namespace host
