// Tells core/ where the game's screens are: the level selection, the snapshot, the ten levels,
// the level-complete popup and the exit dialog.
#pragma once

void installGameRoutes();
