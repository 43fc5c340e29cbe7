/*
 * Blends red, green and blue separately from the colour read at the start to to_. That starting
 * colour is not read again, so a colour set elsewhere during the run is overwritten by the next
 * step.
 */
#include "engine/action/TintTo.hpp"

#include "engine/action/ChannelLerp.hpp"
#include "engine/scene/Node.hpp"

namespace eng {

std::unique_ptr<TintTo> TintTo::create(float seconds, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::unique_ptr<TintTo>(new TintTo(seconds, {red, green, blue}));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    target_->setColor({detail::lerpChannel(from_.r, to_.r, t), detail::lerpChannel(from_.g, to_.g, t),
                       detail::lerpChannel(from_.b, to_.b, t)});
}

std::unique_ptr<Action> TintTo::clone() const { return create(duration_, to_.r, to_.g, to_.b); }

}  // namespace eng
