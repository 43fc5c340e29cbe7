// Batches the submitted quads and draws them with OpenGL ES 2.0.
#pragma once

#include "engine/render/Renderer.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class GlRenderer final : public Renderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Needs a current GL context; false (with a log line) when the GL set-up fails.
    bool init();

    using Renderer::beginFrame;
    void beginFrame(int screenWidth, int screenHeight, Size designSize, bool clear) override;
    void submit(float globalZ, Texture* texture, BlendMode blend, ShaderProgram* program, const Quad& quad) override;
    void lookAhead(const std::function<void()>& visit) override;
    // Puts what was submitted in drawing order, by global z-order (stable; nothing to do when
    // already in order), and groups it into runs of equal texture, blend mode and program.
    // endFrame does it when nobody did; calling it first lets the CPU side of a frame be timed
    // apart from GL.
    void sortAndBatch();
    // Draws what was submitted, one draw call per run.
    void endFrame() override;
    // Hands the frame to the driver and keeps the driver from queueing more than a few frames
    // (an offscreen surface is never swapped).
    void finishFrame() override;

    Texture* whiteTexture() const override;
    int drawCallsLastFrame() const { return drawCalls_; }

    std::vector<std::uint8_t> readPixels(int width, int height) const override;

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
