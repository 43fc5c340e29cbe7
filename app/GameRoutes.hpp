// Tells core/ where the game's screens are: the level selection, the snapshot, the level list,
// the level-complete popup and the exit dialog.
#pragma once

void installGameRoutes();
