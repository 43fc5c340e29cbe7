// A test fixture with a 960 × 640 offscreen screen and a renderer drawing onto it.
#pragma once

#include "engine/render/GlRenderer.hpp"
#include "support/OffscreenGl.hpp"

#include <gtest/gtest.h>

namespace testing_support {

// The whole picture over a rectangle of design points.
inline eng::Quad quadOver(eng::Rect r, eng::Color4B color = {}) {
    return {{r.minX(), r.minY(), 0, 1, color}, {r.maxX(), r.minY(), 1, 1, color},
            {r.minX(), r.maxY(), 0, 0, color}, {r.maxX(), r.maxY(), 1, 0, color}};
}

// width × height RGBA pixels, top row first; colorAt(x, y) counts from the top-left pixel.
template <class ColorAt>
std::vector<unsigned char> picturePixels(int width, int height, ColorAt colorAt) {
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const eng::Color4B c = colorAt(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    return rgba;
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
    eng::GlRenderer renderer;

private:
    std::vector<std::uint8_t> screen_;
};

}  // namespace testing_support
