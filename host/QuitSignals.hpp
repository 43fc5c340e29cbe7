// SIGTERM and SIGINT end a run the way a closed window does: the frame in progress finishes,
// the store is written and the trace gets its exit line. The host catches them itself, in every
// mode, so a headless run without a window (where nothing reads SDL's events) stops as well.
#pragma once

namespace host {

// Installs the handlers and keeps SDL from replacing them; call before SDL starts.
void catchQuitSignals();

// Whether one of them has arrived since the handlers were installed.
bool quitSignalled();

}  // namespace host
