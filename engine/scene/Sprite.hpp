// A node that shows a picture, or a part of one.
#pragma once

#include "engine/render/Renderer.hpp"
#include "engine/scene/Node.hpp"

#include <memory>
#include <optional>
#include <string>

namespace eng {

class Texture;

class Sprite : public Node {
public:
    Sprite();

    // Without a picture: draws nothing, content size 0.
    static std::unique_ptr<Sprite> create();
    // Through the running engine's texture cache; a picture that cannot be loaded gives an
    // empty sprite and a log line, never null.
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> create(const std::string& file, const Rect& rectInPixels);
    // rectInPixels: a part of the picture (origin top left); nothing means the whole picture.
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture,
                                                     std::optional<Rect> rectInPixels = std::nullopt);

    // Shows the whole new picture; the content size follows. A file that cannot be loaded
    // leaves the sprite as it was.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    // Picture pixels, origin top left; the content size becomes the rectangle's size.
    void setTextureRect(const Rect& rectInPixels);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }
    BlendMode getBlendMode() const { return blend_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // Submits the part of the picture inside `part`, given in fractions of the content size
    // (origin bottom left), with the context's transform, tint and global z.
    void drawPart(Renderer& renderer, const DrawContext& context, const Rect& part, ShaderProgram* program) const;

protected:
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    static std::shared_ptr<Texture> loadThroughCache(const std::string& file);

    std::shared_ptr<Texture> texture_;
    Rect textureRect_;
    BlendMode blend_ = BlendMode::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace eng
