/*
 * Both replacements share one helper that counts the call, sleeps, then returns the real
 * function's result. Delay and count are atomic, so one thread may change the delay while others
 * sync.
 */
#include "SlowFsync.hpp"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

// Read once as the library loads; text that is not a number gives 0.
std::atomic<long> delayMs{[] {
    const char* configured = std::getenv("PANTRY_FSYNC_DELAY_MS");
    return configured ? std::atol(configured) : 0L;
}()};
std::atomic<long> calls{0};

using SyncCall = int (*)(int);

// The next definition after this library's: the C library's own.
SyncCall realCall(const char* name) { return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name)); }

int slowly(SyncCall real, int fd) {
    ++calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs.load()));
    return real(fd);
}

}  // namespace

namespace bench_support {

void setFsyncDelay(std::chrono::milliseconds delay) { delayMs = static_cast<long>(delay.count()); }
long fsyncCalls() { return calls.load(); }

}  // namespace bench_support

extern "C" int fsync(int fd) {
    // Looked up on the first call, then kept.
    static const SyncCall real = realCall("fsync");
    return slowly(real, fd);
}

extern "C" int fdatasync(int fd) {
    static const SyncCall real = realCall("fdatasync");
    return slowly(real, fd);
}
