// A horizontal or vertical bar: the part of a sprite's picture that the percentage uncovers.
#pragma once

#include "engine/scene/Sprite.hpp"

#include <memory>
#include <string>

namespace eng {

class ProgressTimer : public Node {
public:
    explicit ProgressTimer(std::unique_ptr<Sprite> sprite);

    // Null sprites give an empty bar, as a missing picture gives an empty sprite.
    static std::unique_ptr<ProgressTimer> create(std::unique_ptr<Sprite> sprite);
    static std::unique_ptr<ProgressTimer> create(const std::string& file);

    // The point the shown part grows from, in fractions of the content size; default (0, 0.5).
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    Vec2 getMidpoint() const { return midpoint_; }
    // How much each axis follows the percentage: (1, 0), the default, grows only in width.
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    Vec2 getBarChangeRate() const { return changeRate_; }
    // Clamped to 0–100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    Sprite* getSprite() const { return sprite_.get(); }
    // The shown part, in fractions of the content size (origin bottom left).
    Rect shownPart() const;

protected:
    void draw(Renderer& renderer, const DrawContext& context) override;

private:
    std::unique_ptr<Sprite> sprite_;
    Vec2 midpoint_{0.0f, 0.5f};
    Vec2 changeRate_{1.0f, 0.0f};
    float percentage_ = 0.0f;
};

}  // namespace eng
