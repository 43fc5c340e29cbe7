/*
 * Times how long the frame clock holds frames back, against a rate of 30 per second. The virtual
 * pace runs through without waiting unless the background is busy; the wall time pace keeps frames
 * apart even when it is idle. Paced frames are checked against a lower bound, so a slow machine
 * does not fail them.
 */
#include "host/FrameClock.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using host::FrameClock;
using Seconds = std::chrono::duration<double>;

// Wall time that the given number of frames after the first takes.
double wallSecondsOf(int frames, FrameClock& clock) {
    const auto start = FrameClock::Clock::now();
    for (int i = 0; i < frames; ++i) clock.waitForNextFrame();
    return Seconds(FrameClock::Clock::now() - start).count();
}

struct PaceCase {
    const char* name;
    FrameClock::Pace pace;
    bool backgroundBusy;
    bool followsWallTime;
};

class FramePace : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePace, KeepsToWallTimeOnlyWhenItShould) {
    const PaceCase& c = GetParam();
    FrameClock clock(c.pace, [&] { return c.backgroundBusy; });
    const double seconds = wallSecondsOf(15, clock);
    // Fifteen paced frames take 15/30 = 0.5 s, so 14.5/30 leaves half a frame of slack; unpaced
    // ones must be done in a third of the paced time.
    if (c.followsWallTime)
        EXPECT_GE(seconds, 14.5 / 30.0);
    else
        EXPECT_LT(seconds, 5.0 / 30.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, FramePace,
                         ::testing::Values(PaceCase{"VirtualIdle", FrameClock::Pace::Virtual, false, false},
                                           PaceCase{"VirtualWhileBackgroundBusy", FrameClock::Pace::Virtual, true, true},
                                           PaceCase{"WallTime", FrameClock::Pace::WallTime, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameClock, TheFirstPacedFrameComesAFrameAfterTheLastFastOne) {
    bool busy = false;
    FrameClock clock(FrameClock::Pace::Virtual, [&] { return busy; });
    wallSecondsOf(5, clock);
    busy = true;
    EXPECT_GE(wallSecondsOf(1, clock), 0.9 / 30.0);
}

TEST(FrameClock, ALateFrameIsNotMadeUpWithQuickOnes) {
    FrameClock clock(FrameClock::Pace::WallTime, [] { return false; });
    clock.waitForNextFrame();
    // Six frames late. A clock that caught up would let the next three waits return at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The first comes at once; the two after it keep their distance.
    EXPECT_GE(wallSecondsOf(3, clock), 1.9 / 30.0);
}

}  // namespace
