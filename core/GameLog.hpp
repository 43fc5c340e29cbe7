// The game's diagnostic lines: plain platform log lines under one tag.
#pragma once

#include "engine/base/Log.hpp"

inline constexpr const char* kGameLogTag = "game";

#define GAME_LOG(...) eng::logf(kGameLogTag, __VA_ARGS__)
