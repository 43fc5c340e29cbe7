/*
 * Each step places the node at start_ plus the share t of delta_, after shifting start_ by any
 * displacement made elsewhere. MoveTo reuses this and only works out delta_ when it starts.
 */
#include "engine/action/MoveActions.hpp"

#include "engine/scene/Node.hpp"

namespace eng {

std::unique_ptr<MoveBy> MoveBy::create(float seconds, Vec2 delta) {
    return std::unique_ptr<MoveBy>(new MoveBy(seconds, delta));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    // Whatever else moved the node since this action's last step carries over.
    start_ += target_->getPosition() - previous_;
    // Start 0, delta 10: t 0.5 puts the node at 5. If something else pushes it to 8, start_
    // becomes 3 and t 1 ends at 13.
    previous_ = start_ + delta_ * t;
    target_->setPosition(previous_);
}

std::unique_ptr<Action> MoveBy::clone() const { return create(duration_, delta_); }

std::unique_ptr<MoveTo> MoveTo::create(float seconds, Vec2 position) {
    return std::unique_ptr<MoveTo>(new MoveTo(seconds, position));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = goal_ - target->getPosition();
}

std::unique_ptr<Action> MoveTo::clone() const { return create(duration_, goal_); }

}  // namespace eng
