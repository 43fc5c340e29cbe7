// When the host may start the next frame. The window and --realtime keep to wall time, 1/30 s
// a frame; the headless clock is virtual and runs as fast as it can, except while work the game
// waits for is on its way in the background (a transfer, a picture being written): then no
// frame starts sooner than 1/30 s after the last, so that work takes the game time it would on
// a device, and runs without it stay fast and reproducible.
#pragma once

#include <chrono>
#include <functional>

namespace host {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = std::chrono::microseconds(33'333);

    enum class Pace { Virtual, WallTime };
    // backgroundBusy tells whether such work is on its way.
    FrameClock(Pace pace, std::function<bool()> backgroundBusy);

    // Returns once the next frame is due; sleeps meanwhile, never spins.
    void waitForNextFrame();

private:
    Pace pace_;
    std::function<bool()> backgroundBusy_;
    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace host
