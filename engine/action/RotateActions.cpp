/*
 * The start hands the node's rotation to the virtual plan, which sets from_ and turn_; one update
 * then serves both classes.
 */
#include "engine/action/RotateActions.hpp"

#include "engine/scene/Node.hpp"

#include <cmath>

namespace eng {

std::unique_ptr<RotateBy> RotateBy::create(float seconds, float degrees) {
    return std::unique_ptr<RotateBy>(new RotateBy(seconds, degrees));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    plan(target->getRotation());
}

void RotateBy::plan(float current) {
    from_ = current;
    turn_ = degrees_;
}

void RotateBy::update(float t) { target_->setRotation(from_ + turn_ * t); }

std::unique_ptr<Action> RotateBy::clone() const { return create(duration_, degrees_); }

std::unique_ptr<RotateTo> RotateTo::create(float seconds, float degrees) {
    return std::unique_ptr<RotateTo>(new RotateTo(seconds, degrees));
}

void RotateTo::plan(float current) {
    // The difference brought into [-180, 180): a node at 350 goes to 10 through 0.
    turn_ = std::remainder(degrees_ - current, 360.0f);
    // std::remainder can give 180 or -180 for a half turn; both end as -180, so half turns go the
    // same way.
    if (turn_ >= 180.0f) turn_ -= 360.0f;
    // Counted back from the goal: from 350 to 10, turn_ is 20 and from_ is -10, the same angle as
    // 350.
    from_ = degrees_ - turn_;
}

std::unique_ptr<Action> RotateTo::clone() const { return create(duration_, degrees_); }

}  // namespace eng
