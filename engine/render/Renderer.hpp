// Batches textured, tinted quads and draws them with OpenGL ES 2.0.
#pragma once

#include "engine/base/Color.hpp"
#include "engine/base/Geometry.hpp"

#include <cstdint>
#include <functional>
#include <memory>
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
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Needs a current GL context; false (with a log line) when the GL set-up fails.
    bool init();

    // The whole design area is mapped onto the whole screen (exact fit).
    // Without clearing, what follows is drawn over the frame already in the buffer.
    void beginFrame(int screenWidth, int screenHeight, Size designSize, bool clear = true);
    // program may be null for the standard position-texture-colour program.
    void submit(float globalZ, Texture* texture, BlendMode blend, ShaderProgram* program, const Quad& quad);
    // Runs a visit of something not drawn yet (a screen about to fade in) and starts decoding
    // the pictures it would draw in the background; what it submits is dropped.
    void lookAhead(const std::function<void()>& visit);
    // Puts what was submitted in drawing order, by global z-order (stable; nothing to do when
    // already in order), and groups it into runs of equal texture, blend mode and program.
    // endFrame does it when nobody did; calling it first lets the CPU side of a frame be timed
    // apart from GL.
    void sortAndBatch();
    // Draws what was submitted, one draw call per run.
    void endFrame();
    // After the last command of a frame: hands it to the driver and keeps the driver from
    // queueing more than a few frames (an offscreen surface is never swapped).
    void finishFrame();

    // A 1 × 1 white picture for untextured quads (fades, colour layers).
    Texture* whiteTexture() const;
    int drawCallsLastFrame() const { return drawCalls_; }

    // RGBA rows of the current back buffer, top row first.
    std::vector<std::uint8_t> readPixels(int width, int height) const;

private:
    struct Command;
    struct Run {
        std::size_t first;  // the command and quad it starts at, in drawing order
        std::size_t count;
    };
    struct GlState;

    void drawRun(const Run& run);

    std::vector<Command> commands_;
    std::vector<Quad> quads_;  // in submission order; commands_ point into it
    bool batched_ = false;
    const Quad* orderedQuads_ = nullptr;  // quads_ or sortedQuads_, in drawing order
    std::vector<Quad> sortedQuads_;
    std::vector<Run> runs_;
    std::unique_ptr<GlState> gl_;
    int drawCalls_ = 0;
};

}  // namespace eng
