// A renderer for runs without GL: what is submitted is dropped, no picture is decoded or
// uploaded, and there are no pixels to read back.
#pragma once

#include "engine/render/Renderer.hpp"

#include <memory>

namespace eng {

class NullRenderer final : public Renderer {
public:
    NullRenderer();
    ~NullRenderer() override;

    using Renderer::beginFrame;
    void beginFrame(int, int, Size, bool) override {}
    void submit(float, Texture*, BlendMode, ShaderProgram*, const Quad&) override {}
    void lookAhead(const std::function<void()>&) override {}
    void endFrame() override {}
    void finishFrame() override {}
    Texture* whiteTexture() const override { return white_.get(); }
    std::vector<std::uint8_t> readPixels(int, int) const override { return {}; }

private:
    std::shared_ptr<Texture> white_;
};

}  // namespace eng
