/*
 * Shows a rectangle of a texture as one tinted quad. Setting a texture or a rectangle ends in
 * setTextureRect(), which also sets the content size, so picture and layout size change together.
 * Drawing goes through drawPart(), which maps fractions of the content size to texture coordinates
 * and transformed corners; draw() asks it for the whole unit rectangle.
 */
#include "engine/scene/Sprite.hpp"

#include "engine/base/Log.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

namespace eng {

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

std::unique_ptr<Sprite> Sprite::create() { return std::make_unique<Sprite>(); }

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    return createWithTexture(loadThroughCache(file));
}

std::unique_ptr<Sprite> Sprite::create(const std::string& file, const Rect& rectInPixels) {
    return createWithTexture(loadThroughCache(file), rectInPixels);
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture, std::optional<Rect> rectInPixels) {
    auto sprite = create();
    // Read before the move on the next line, which leaves the pointer null.
    const bool hasTexture = texture != nullptr;
    sprite->setTexture(std::move(texture));
    // Must follow setTexture(), which resets the rectangle to the whole picture. Without a texture
    // the rectangle is ignored.
    if (hasTexture && rectInPixels) sprite->setTextureRect(*rectInPixels);
    return sprite;
}

std::shared_ptr<Texture> Sprite::loadThroughCache(const std::string& file) {
    TextureCache* cache = TextureCache::current();
    if (!cache) {
        logf("sprite", "no texture cache to load %s", file.c_str());
        return nullptr;
    }
    return cache->addImage(file);
}

void Sprite::setTexture(const std::string& file) {
    // The null test keeps the current picture; the shared_ptr overload would accept null and empty
    // the sprite.
    if (auto texture = loadThroughCache(file)) setTexture(std::move(texture));
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    setTextureRect(texture_ ? Rect(0, 0, static_cast<float>(texture_->width()), static_cast<float>(texture_->height()))
                            : Rect());
}

void Sprite::setTextureRect(const Rect& rectInPixels) {
    textureRect_ = rectInPixels;
    setContentSize(rectInPixels.size);
}

void Sprite::draw(Renderer& renderer, const DrawContext& context) {
    drawPart(renderer, context, {0, 0, 1, 1}, getShaderProgram());
}

void Sprite::drawPart(Renderer& renderer, const DrawContext& context, const Rect& part, ShaderProgram* program) const {
    const Size& size = getContentSize();
    if (!texture_ || part.isEmpty() || size.width <= 0.0f || size.height <= 0.0f) return;

    // Edges of the part as fractions of the texture rectangle, measured from its bottom left.
    float left = part.minX(), right = part.maxX(), bottom = part.minY(), top = part.maxY();
    // Flipping mirrors only the texture edges, while the corners below stay in place. A part from
    // 0 to 0.25 then samples from 1 to 0.75, so it covers the same area with the mirrored picture.
    if (flippedX_) {
        left = 1.0f - left;
        right = 1.0f - right;
    }
    if (flippedY_) {
        bottom = 1.0f - bottom;
        top = 1.0f - top;
    }
    // v grows downwards from the picture's top row.
    const Rect& r = textureRect_;
    const float textureWidth = static_cast<float>(texture_->width());
    const float textureHeight = static_cast<float>(texture_->height());
    const auto u = [&](float fraction) { return (r.minX() + fraction * r.size.width) / textureWidth; };
    // For a rectangle at y 10 with height 20 in a texture 40 high, fraction 0 gives 30 / 40 = 0.75
    // and fraction 1 gives 10 / 40 = 0.25.
    const auto v = [&](float fraction) { return (r.maxY() - fraction * r.size.height) / textureHeight; };

    const float x0 = part.minX() * size.width, x1 = part.maxX() * size.width;
    const float y0 = part.minY() * size.height, y1 = part.maxY() * size.height;
    const AffineTransform& m = context.world;
    const Color4B color{context.color.r, context.color.g, context.color.b, context.opacity};
    const auto corner = [&](float x, float y, float texU, float texV) {
        const Vec2 p = m.apply({x, y});
        return Vertex{p.x, p.y, texU, texV, color};
    };
    // Corners run bottom left, bottom right, top left, top right.
    const Quad quad{corner(x0, y0, u(left), v(bottom)), corner(x1, y0, u(right), v(bottom)),
                    corner(x0, y1, u(left), v(top)), corner(x1, y1, u(right), v(top))};
    renderer.submit(context.globalZ, texture_.get(), blend_, program, quad);
}

}  // namespace eng
