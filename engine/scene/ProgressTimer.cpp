#include "engine/scene/ProgressTimer.hpp"

#include <algorithm>
#include <utility>

namespace eng {
namespace {

// The shown span of one axis in [0, 1]: `rate` of it follows the fraction, the rest is always
// shown; it is centred on the midpoint and pushed back inside when it would cross an edge.
std::pair<float, float> shownSpan(float midpoint, float rate, float fraction) {
    const float rateClamped = std::clamp(rate, 0.0f, 1.0f);
    const float length = (1.0f - rateClamped) + rateClamped * fraction;
    const float low = std::clamp(std::clamp(midpoint, 0.0f, 1.0f) - length * 0.5f, 0.0f, 1.0f - length);
    return {low, low + length};
}

}  // namespace

ProgressTimer::ProgressTimer(std::unique_ptr<Sprite> sprite) : sprite_(std::move(sprite)) {
    setAnchorPoint({0.5f, 0.5f});
    if (sprite_) setContentSize(sprite_->getContentSize());
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(std::unique_ptr<Sprite> sprite) {
    return std::make_unique<ProgressTimer>(std::move(sprite));
}

std::unique_ptr<ProgressTimer> ProgressTimer::create(const std::string& file) { return create(Sprite::create(file)); }

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

Rect ProgressTimer::shownPart() const {
    const float fraction = percentage_ / 100.0f;
    const auto [left, right] = shownSpan(midpoint_.x, changeRate_.x, fraction);
    const auto [bottom, top] = shownSpan(midpoint_.y, changeRate_.y, fraction);
    return {left, bottom, right - left, top - bottom};
}

void ProgressTimer::draw(Renderer& renderer, const DrawContext& context) {
    if (sprite_) sprite_->drawPart(renderer, context, shownPart(), getShaderProgram());
}

}  // namespace eng
