// Keeps at most a few frames queued in the GL driver, as a phone's swap chain does. A driver
// that draws on its own threads (Mesa's software rasterizer) otherwise takes fresh buffers for
// every frame the game runs ahead, and an offscreen surface never swaps to hold it back.
#pragma once

#include <deque>

namespace eng {

class FramesInFlight {
public:
    static constexpr int kLimit = 2;

    FramesInFlight();
    ~FramesInFlight();
    FramesInFlight(const FramesInFlight&) = delete;
    FramesInFlight& operator=(const FramesInFlight&) = delete;

    // After the last command of a frame: hands the frame to the driver, then waits while more
    // than kLimit frames are still being drawn.
    void frameSubmitted();

private:
    struct Fences;
    void* display_ = nullptr;  // the EGL display the fences belong to; none without EGL fences
    const Fences* fences_ = nullptr;
    std::deque<void*> pending_;
};

}  // namespace eng
