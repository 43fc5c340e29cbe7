#include "host/FrameClock.hpp"

#include <thread>

namespace host {

FrameClock::FrameClock(Pace pace, std::function<bool()> backgroundBusy)
    : pace_(pace), backgroundBusy_(std::move(backgroundBusy)) {}

void FrameClock::waitForNextFrame() {
    const Clock::time_point now = Clock::now();
    if (pace_ == Pace::Virtual && !backgroundBusy_()) {
        lastFrame_ = now;
        return;
    }
    const Clock::time_point due = lastFrame_ + kFrame;
    if (due <= now) {
        // Late frames are not caught up with a burst of quick ones.
        lastFrame_ = now;
        return;
    }
    std::this_thread::sleep_until(due);
    lastFrame_ = due;
}

}  // namespace host
