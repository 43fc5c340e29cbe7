// What the scene draws through: textured, tinted quads in design points, a frame at a time.
// GlRenderer draws them with OpenGL ES 2.0; NullRenderer drops them, for runs without GL.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Texture;
class ShaderProgram;

enum class BlendMode : std::uint8_t { Normal, Additive };

// Positions are in design points; u, v in [0, 1] with v = 0 at the top row of the picture.
struct Vertex {
    float x, y;
    float u, v;
    Color4B color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // The whole design area is mapped onto the whole screen (exact fit).
    // Without clearing, what follows is drawn over the frame already in the buffer.
    virtual void beginFrame(int screenWidth, int screenHeight, Size designSize, bool clear) = 0;
    void beginFrame(int screenWidth, int screenHeight, Size designSize) {
        beginFrame(screenWidth, screenHeight, designSize, true);
    }
    // program may be null for the standard position-texture-colour program.
    virtual void submit(float globalZ, Texture* texture, BlendMode blend, ShaderProgram* program,
                        const Quad& quad) = 0;
    // Runs a visit of something not drawn yet (a screen about to fade in) and starts decoding
    // the pictures it would draw in the background; what it submits is dropped.
    virtual void lookAhead(const std::function<void()>& visit) = 0;
    // Draws what was submitted.
    virtual void endFrame() = 0;
    // After the last command of a frame.
    virtual void finishFrame() = 0;

    // A 1 × 1 white picture for untextured quads (fades, colour layers).
    virtual Texture* whiteTexture() const = 0;

    // RGBA rows of the current back buffer, top row first; empty when there are no pixels.
    virtual std::vector<std::uint8_t> readPixels(int width, int height) const = 0;
};

}  // namespace eng
