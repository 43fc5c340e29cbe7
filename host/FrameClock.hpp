// When the host may start the next frame. The window and --realtime keep to wall time, 1/30 s
// a frame; the headless clock is virtual and runs as fast as it can, except while the network
// is busy: then no frame starts sooner than 1/30 s after the last, so answers land at the game
// time they would on a device, and runs without network stay fast and reproducible.
#pragma once

#include <chrono>
#include <functional>

namespace host {

class FrameClock {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = std::chrono::microseconds(33'333);

    enum class Pace { Virtual, WallTime };
    // networkBusy tells whether a transfer is on its way (the engine's count by default).
    explicit FrameClock(Pace pace, std::function<bool()> networkBusy = defaultNetworkBusy);

    // Returns once the next frame is due; sleeps meanwhile, never spins.
    void waitForNextFrame();

private:
    static bool defaultNetworkBusy();

    Pace pace_;
    std::function<bool()> networkBusy_;
    Clock::time_point lastFrame_ = Clock::now();
};

}  // namespace host
