// The one list of the game's levels; the application installs it at start-up.
#pragma once

#include "core/LevelList.hpp"

#include <vector>

std::vector<LevelEntry> gameLevels();
