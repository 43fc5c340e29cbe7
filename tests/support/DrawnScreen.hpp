// Tests that look at what the engine draws: an offscreen screen of the given size for the
// engine's renderer, and pictures of one colour to stand for photos.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/platform/Engine.hpp"
#include "engine/render/PngFile.hpp"
#include "engine/render/GlRenderer.hpp"
#include "support/OffscreenGl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

// List it as a base before the engine's fixture: the screen is made first and goes last, after
// the engine has freed its pictures.
class DrawnScreen {
public:
    DrawnScreen(int width, int height) : gl_(width, height) {}

    static void drawWith(eng::Engine& engine) {
        auto renderer = std::make_unique<eng::GlRenderer>();
        ASSERT_TRUE(renderer->init());
        engine.setRenderer(std::move(renderer));
    }

private:
    OffscreenGl gl_;
};

inline bool writePictureOf(eng::Color4B c, int width, int height, const std::string& path) {
    std::vector<unsigned char> rgba;
    rgba.reserve(static_cast<std::size_t>(width) * height * 4);
    for (int i = 0; i < width * height; ++i) rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    return eng::writePngFile(path, width, height, rgba.data());
}

}  // namespace testing_support
