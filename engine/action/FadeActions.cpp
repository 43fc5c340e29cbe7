/*
 * Fades opacity from the value found at the start to a fixed goal.
 */
#include "engine/action/FadeActions.hpp"

#include "engine/action/ChannelLerp.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

std::unique_ptr<FadeTo> FadeTo::create(float seconds, std::uint8_t opacity) {
    return std::unique_ptr<FadeTo>(new FadeTo(seconds, opacity));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so earlier actions in a sequence count. From 200 to 0, t
    // = 0.25 gives 150.
    from_ = target->getOpacity();
}

void FadeTo::update(float t) { target_->setOpacity(detail::lerpChannel(from_, to_, t)); }

std::unique_ptr<Action> FadeTo::clone() const { return create(duration_, to_); }

std::unique_ptr<FadeIn> FadeIn::create(float seconds) { return std::unique_ptr<FadeIn>(new FadeIn(seconds)); }

std::unique_ptr<FadeOut> FadeOut::create(float seconds) { return std::unique_ptr<FadeOut>(new FadeOut(seconds)); }

}  // namespace eng
