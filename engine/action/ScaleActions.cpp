/*
 * Interpolates each axis on its own between the scale read at the start and the one the virtual
 * goal returns for it.
 */
#include "engine/action/ScaleActions.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

std::unique_ptr<ScaleTo> ScaleTo::create(float seconds, float scaleX, float scaleY) {
    return std::unique_ptr<ScaleTo>(new ScaleTo(seconds, {scaleX, scaleY}));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = {target->getScaleX(), target->getScaleY()};
    // Fixed once per start: a factor of 2 on scale 1.5 aims at 3, and a second run from there aims
    // at 6.
    to_ = goal(from_);
}

void ScaleTo::update(float t) {
    target_->setScale(from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t);
}

std::unique_ptr<Action> ScaleTo::clone() const { return create(duration_, amount_.x, amount_.y); }

std::unique_ptr<ScaleBy> ScaleBy::create(float seconds, float factorX, float factorY) {
    return std::unique_ptr<ScaleBy>(new ScaleBy(seconds, {factorX, factorY}));
}

// The inherited clone would build a ScaleTo and turn the factors into absolute scales.
std::unique_ptr<Action> ScaleBy::clone() const { return create(duration_, amount_.x, amount_.y); }

}  // namespace eng
