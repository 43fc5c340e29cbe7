// The game's random source: the C library's 48-bit generator, unseeded.
#pragma once

#include <cstdlib>

namespace eng {

inline long random48() { return lrand48(); }

}  // namespace eng
