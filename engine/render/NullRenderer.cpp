#include "engine/render/NullRenderer.hpp"

#include "engine/render/Texture.hpp"

namespace eng {

// The white picture keeps its pixels in memory: nothing ever asks for its GL name.
NullRenderer::NullRenderer() {
    const unsigned char white[4] = {255, 255, 255, 255};
    white_ = Texture::fromPixels(1, 1, white);
}

NullRenderer::~NullRenderer() = default;

}  // namespace eng
