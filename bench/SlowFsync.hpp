// Slow storage for the benchmarks: a shared library that takes the place of the C library's
// fsync and fdatasync (linked ahead of it, or loaded with LD_PRELOAD into any program) and
// sleeps before each real call, as a phone's flash often takes 10 to 50 ms to sync. The delay
// starts at PANTRY_FSYNC_DELAY_MS milliseconds (0 when unset) and can be changed while running.
#pragma once

#include <chrono>

namespace bench_support {

void setFsyncDelay(std::chrono::milliseconds delay);
// The syncs made since the start, delayed or not: shows that the delay reached the real calls.
long fsyncCalls();

}  // namespace bench_support
