/*
 * Shows the frames by turning progress into a count of pictures reached, and touches the sprite
 * only when that count changes.
 */
#include "engine/action/Animate.hpp"

#include "engine/action/Composite.hpp"
#include "engine/base/Log.hpp"
#include "engine/scene/Sprite.hpp"

#include <cmath>

namespace eng {

std::unique_ptr<Animate> Animate::create(std::vector<std::shared_ptr<Texture>> frames, float secondsPerFrame,
                                         unsigned loops) {
    return std::unique_ptr<Animate>(new Animate(std::move(frames), secondsPerFrame, loops));
}

// The base is initialised before the members, so frames.size() is read before the vector is moved.
// Four frames of 0.1 s in 2 loops last 0.8 s.
Animate::Animate(std::vector<std::shared_ptr<Texture>> frames, float secondsPerFrame, unsigned loops)
    : ActionInterval(secondsPerFrame * static_cast<float>(frames.size() * loops)),
      frames_(std::move(frames)),
      secondsPerFrame_(secondsPerFrame),
      loops_(loops) {}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) log("action", "a frame animation runs only on a sprite");
    // Zero matches no reached count, so the first update always sets a picture.
    shown_ = 0;
}

void Animate::update(float t) {
    const std::size_t total = frames_.size() * loops_;
    if (!sprite_ || total == 0) return;
    // Picture k shows from k × secondsPerFrame on; the margin keeps rounding from showing it late.
    const double time = static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * duration_;
    // With 0.1 s per frame, time 0.25 gives floor(2.5) + 1 = 3, the third picture. At the very end
    // the sum is one too high and min brings it back to the total. Without a positive frame time
    // the last picture shows at once.
    const double reached = secondsPerFrame_ > 0.0f
                               ? std::floor((time + detail::reachMargin(duration_)) / secondsPerFrame_) + 1.0
                               : static_cast<double>(total);
    const std::size_t count = std::min(total, static_cast<std::size_t>(reached));
    if (count == shown_) return;
    shown_ = count;
    sprite_->setTexture(frames_[(count - 1) % frames_.size()]);
}

std::unique_ptr<Action> Animate::clone() const { return create(frames_, secondsPerFrame_, loops_); }

}  // namespace eng
