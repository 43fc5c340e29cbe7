// A test fixture with a 960 × 640 offscreen screen and a renderer drawing onto it.
#pragma once

#include "engine/render/Renderer.hpp"
#include "support/OffscreenGl.hpp"

#include <gtest/gtest.h>

namespace testing_support {

// The whole picture over a rectangle of design points.
inline eng::Quad quadOver(eng::Rect r, eng::Color4B color = {}) {
    return {{r.minX(), r.minY(), 0, 1, color}, {r.maxX(), r.minY(), 1, 1, color},
            {r.minX(), r.maxY(), 0, 0, color}, {r.maxX(), r.maxY(), 1, 0, color}};
}

class DrawingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(renderer.init()); }

    void beginFrame() { renderer.beginFrame(960, 640, {960, 640}); }
    // Ends the frame and reads the screen back.
    void endFrame() {
        renderer.endFrame();
        screen_ = renderer.readPixels(960, 640);
    }
    // The pixel that shows the design point (x, y), origin bottom left, of the last frame.
    eng::Color4B shownAt(int x, int y) const { return pixelAt(screen_, 960, x, 639 - y); }

    OffscreenGl gl;
    eng::Renderer renderer;

private:
    std::vector<std::uint8_t> screen_;
};

}  // namespace testing_support
