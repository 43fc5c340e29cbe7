// The headless engine that targets which build nodes or open files need, made once per process.
#pragma once

#include "engine/platform/Engine.hpp"

namespace fuzz {

// Its resource root is the editor fixtures (girl.csb, room.csb and their pictures); its
// writable folder a fresh temporary one. Log lines are not echoed.
eng::Engine& fuzzEngine();

}  // namespace fuzz
